#pragma once

// Base of every object that QML sees: translates between a page and the
// managers, and knows whether its page is on screen.

#include <QObject>

class BaseView;
class SettingsInterface;

class BaseViewController : public QObject
{
    Q_OBJECT
public:
    explicit BaseViewController(QObject* parent = nullptr);

public slots:
    virtual void retranslate();
    virtual void registerTypes();
    virtual void reconfigure(SettingsInterface& settings);
    virtual SettingsInterface* getSettings() const;
    virtual BaseView* getView() const;
    virtual void init();
    virtual bool isInScreen() const;

signals:
    void initialized();
    void screenEntered();
    void screenExited();

private:
    bool m_inScreen = false;
};

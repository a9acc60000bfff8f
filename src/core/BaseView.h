/*
 * Pairs stored display settings with virtual slots, so that a derived view can replace single
 * steps of loading. The setters only store; the values take effect when loadQml() or the
 * application's start() reads them.
 */
#pragma once

// The QML window of a program: exports every registered view controller and
// the display geometry to the root context, then loads the root QML file.

#include <QMap>
#include <QQuickView>
#include <QString>

class BaseApplication;
class BaseViewController;
class SettingsInterface;

class BaseView : public QQuickView
{
    Q_OBJECT
public:
    explicit BaseView(QWindow* parent = nullptr);
    ~BaseView() override;

    bool isHidden() const { return m_hidden; }
    bool isFlipped() const { return m_flip; }
    BaseApplication* getApplication() const { return m_application; }
    // Only the pointer is kept: the application owns the view and deletes it, not the other way
    // round.
    void setApplication(BaseApplication* application) { m_application = application; }

public slots:
    virtual void setHidden(bool hidden);
    virtual void setFlip(bool flip);
    virtual void setSystemWidth(int width);
    virtual void setSystemHeight(int height);
    virtual int getSystemWidth() const;
    virtual int getSystemHeight() const;
    virtual void setRotation(bool rotation);
    virtual bool getRotation() const;
    virtual void loadQml(const QUrl& url);
    // A hook that loadQml() calls after setting the source, on a reload too; empty by default.
    virtual void qmlLoaded();
    virtual void reload();
    virtual void addProperty(const QString& name, QObject* object);
    virtual void addViewController(const QString& name, BaseViewController* controller);
    virtual QMap<QString, BaseViewController*> getViewControllers() const;
    virtual void init();
    virtual void reconfigure(SettingsInterface& settings);
    virtual SettingsInterface* getSettings() const;

private:
    // Exported to QML as systemWidth and systemHeight; changing them does not resize the window.
    int m_systemWidth = 480;
    int m_systemHeight = 800;
    bool m_rotation = false;
    bool m_flip = false;
    // Read by BaseApplication::start(), which then leaves out show(). Setting it does not hide a
    // window already shown.
    bool m_hidden = false;
    BaseApplication* m_application = nullptr;
    QMap<QString, BaseViewController*> m_viewControllers;
};

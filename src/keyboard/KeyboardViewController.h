#pragma once

// The native side of the on-screen keyboard and the key pads: QML emits a
// key signal, the key-event source types it into the focused field. Carries
// the Hangul and Pinyin tables for the keyboard's candidate row and the
// English key rows whatever the interface language.

#include "core/BaseViewController.h"

#include <QString>

class HangulTable;
class PinyinTable;
class Translator;
class VirtualKeyInput;

class KeyboardViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(VirtualKeyInput* vki READ getVirtualKeyInput CONSTANT)
    Q_PROPERTY(HangulTable* hangul READ getHangulTable CONSTANT)
    Q_PROPERTY(PinyinTable* pinyin READ getPinyinTable CONSTANT)

public:
    explicit KeyboardViewController(Translator* translator, QObject* parent = nullptr);
    ~KeyboardViewController() override;

    // Every later key event goes to the target (the main view).
    void setTarget(QObject* target);

    VirtualKeyInput* getVirtualKeyInput() const { return m_vki; }
    HangulTable* getHangulTable() const { return m_hangul; }
    PinyinTable* getPinyinTable() const { return m_pinyin; }

    // The key row of the English (GB) layout for a source row of the
    // "Keyboard" context, whatever the current language; the source row
    // where the file or the translation is missing.
    Q_INVOKABLE QString getTranslatedRow(const QString& sourceText) const;

public slots:
    void registerTypes() override;

signals:
    void generateKeyInput(const QString& key);
    void generateKeyBack();
    void generateKeySpace();
    void generateKeyLeft();
    void generateKeyRight();
    void generateKeyReturn();
    void generatePinyinInput(const QString& key);
    void generateHangulInput(const QString& key);

private:
    void typeFirstOf(const QString& candidates);

    VirtualKeyInput* m_vki;
    HangulTable* m_hangul;
    PinyinTable* m_pinyin;
    Translator* m_translator;
};

/*
 * Connects the keyboard's signals to the object that generates key events. Plain keys are passed
 * straight on, while Pinyin and Hangul compositions are first looked up in their tables and
 * reduced to one character. The controller also fetches key rows from the translator and registers
 * its helper types with QML.
 */
#include "keyboard/KeyboardViewController.h"

#include "keyboard/HangulTable.h"
#include "keyboard/PinyinTable.h"
#include "keyboard/VirtualKeyInput.h"
#include "settings/Translator.h"

#include <QQmlEngine>

namespace {
// The language table's row of English (GB): the English layout whatever the
// current language.
constexpr int kEnglishLayoutLanguage = 4;
}

// The key source and both tables are children of the controller and are deleted with it. The
// translator is only pointed to, so it must outlive the controller; it may be null.
KeyboardViewController::KeyboardViewController(Translator* translator, QObject* parent)
    : BaseViewController(parent)
    , m_vki(new VirtualKeyInput(this))
    , m_hangul(new HangulTable(this))
    , m_pinyin(new PinyinTable(this))
    , m_translator(translator)
{
    connect(this, &KeyboardViewController::generateKeyInput, m_vki, &VirtualKeyInput::generateKeyInput);
    connect(this, &KeyboardViewController::generateKeyBack, m_vki, &VirtualKeyInput::generateKeyBack);
    connect(this, &KeyboardViewController::generateKeySpace, m_vki, &VirtualKeyInput::generateKeySpace);
    connect(this, &KeyboardViewController::generateKeyLeft, m_vki, &VirtualKeyInput::generateKeyLeft);
    connect(this, &KeyboardViewController::generateKeyRight, m_vki, &VirtualKeyInput::generateKeyRight);
    connect(this, &KeyboardViewController::generateKeyReturn, m_vki, &VirtualKeyInput::generateKeyReturn);
    // An empty composition types nothing (the Pinyin table would offer
    // every character for it).
    connect(this, &KeyboardViewController::generatePinyinInput, this,
            [this](const QString& key) { typeFirstOf(key.isEmpty() ? QString() : m_pinyin->get(key)); },
            Qt::DirectConnection);
    // An empty composition needs no check here, as the Hangul table answers it with an empty text.
    // The direct connection types the character before the emit returns.
    connect(this, &KeyboardViewController::generateHangulInput, this,
            [this](const QString& key) { typeFirstOf(m_hangul->get(key)); }, Qt::DirectConnection);
}

KeyboardViewController::~KeyboardViewController() = default;

void KeyboardViewController::setTarget(QObject* target)
{
    m_vki->setTarget(target);
}

QString KeyboardViewController::getTranslatedRow(const QString& sourceText) const
{
    // Without a translator the source row itself serves as the key row.
    if (!m_translator)
        return sourceText;
    const QString row = m_translator->translateString(kEnglishLayoutLanguage, QStringLiteral("Keyboard"), sourceText);
    return row.isEmpty() ? sourceText : row;
}

void KeyboardViewController::registerTypes()
{
    // QML can use these types through the controller's properties but cannot create them; an
    // attempt reports this reason.
    const QString reason = QStringLiteral("not creatable");
    qmlRegisterUncreatableType<VirtualKeyInput>("Brannovale", 1, 0, "VirtualKeyInput", reason);
    qmlRegisterUncreatableType<HangulTable>("Brannovale", 1, 0, "HangulTable", reason);
    qmlRegisterUncreatableType<PinyinTable>("Brannovale", 1, 0, "PinyinTable", reason);
}

void KeyboardViewController::typeFirstOf(const QString& candidates)
{
    // Only the first UTF-16 unit is typed, so the first candidate must be a character that fits in
    // one. Empty candidates send no key event.
    if (!candidates.isEmpty())
        m_vki->generateKeyInput(candidates.left(1));
}

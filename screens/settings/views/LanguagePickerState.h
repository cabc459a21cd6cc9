#pragma once

#include "screens/settings/LanguagePickerContent.h"
#include "screens/settings/SettingsModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The language picker of one slot over the settings model: the page for the search text, rebuilt whenever the
/// text or the playback settings change, and the choices it stores.
class LanguagePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::SettingsModel *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    /// "audio" or "subtitle", as the account page names the slot.
    Q_PROPERTY(QString slot READ slotName WRITE setSlotName NOTIFY pageChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString deviceLanguages READ deviceLanguages NOTIFY pageChanged)
    Q_PROPERTY(bool deviceSelected READ deviceSelected NOTIFY pageChanged)
    /// The chosen language as a row map, or undefined while the choice is the device's.
    Q_PROPERTY(QVariant choice READ choice NOTIFY pageChanged)
    /// Every listed language as a row map: `code`, `name`, `ownName` (empty for none), `selected`, `letter`, and
    /// `sectionStart` and `sectionEnd` on the first and last row of a letter.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY pageChanged)
    /// One map per section: `letter` and `index`, the position of its first row.
    Q_PROPERTY(QVariantList letters READ letters NOTIFY pageChanged)
    Q_PROPERTY(bool matchesNothing READ matchesNothing NOTIFY pageChanged)
    Q_PROPERTY(QString noResultsTitle READ noResultsTitle NOTIFY pageChanged)
    Q_PROPERTY(QString noResultsDetail READ noResultsDetail CONSTANT)
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT)
    Q_PROPERTY(QString deviceTitle READ deviceTitle CONSTANT)

public:
    using QObject::QObject;

    /// The no-results heading names the search text as it was typed.
    static QString noResultsTitle(const QString &query);

    SettingsModel *settings() const;
    void setSettings(SettingsModel *settings);
    QString slotName() const;
    void setSlotName(const QString &slot);
    QString query() const;
    void setQuery(const QString &query);
    const LanguagePickerContent::Page &page() const;
    QString title() const;
    QString deviceLanguages() const;
    bool deviceSelected() const;
    QVariant choice() const;
    QVariantList rows() const;
    QVariantList letters() const;
    bool matchesNothing() const;
    QString noResultsTitle() const;
    QString noResultsDetail() const;
    QString searchPrompt() const;
    QString deviceTitle() const;

    /// Stores the language for the slot, even when it already is the stored one.
    Q_INVOKABLE void choose(const QString &code);
    Q_INVOKABLE void chooseDevice();
    /// The page was shown: the marks wait for the stored settings.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void settingsChanged();
    void pageChanged();

private:
    LanguageChoice currentChoice() const;
    void store(const LanguageChoice &choice);
    void rebuild();

    QPointer<SettingsModel> m_settings;
    LanguageSlot m_slot = LanguageSlot::audio;
    QString m_query;
    LanguagePickerContent::Page m_page;
};

} // namespace zavelo

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zavelo
{

/// One stored preference value. Each keeps its type across a restart: a Boolean reads back as a Boolean, never as
/// the text "false"; a list of one text stays a list.
using PreferenceValue = std::variant<bool, double, QString, QStringList, QByteArray>;

/// A typed key-value database of preferences and small saved state, kept in one JSON file.
///
/// Values live in memory and every change is written through to the file at once, atomically, so a crash leaves
/// the previous or the new file, never half of one. A file that cannot be decoded is moved aside as
/// "<name>.corrupt-<Unix seconds>.json" and the database starts empty. A file that exists but cannot be read (or
/// cannot be moved aside) is never overwritten: changes then last for this run only.
///
/// Readers never fail: a missing key, or a value of another type than asked for, reads as absent. Build one
/// instance per file and share it: two instances on one file would overwrite each other's changes. Main thread only.
class PreferenceFile
{
    Q_DISABLE_COPY_MOVE(PreferenceFile)

public:
    /// The preference file of this application: "zavelo/dev.brellum.zavelo.json" in the user's configuration folder
    /// (XDG_CONFIG_HOME, usually ~/.config).
    static QString standardPath();

    /// Loads the preferences stored at `path`; the file and its folder are created by the first change.
    explicit PreferenceFile(QString path);

    const QString &path() const
    {
        return m_path;
    }

    std::optional<PreferenceValue> object(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;

    /// A number that is not finite has no stored form and is not kept. Answers whether the value reached the
    /// file: a value that could not be written is kept in memory for this run, while the file keeps the old one.
    bool set(const QString &key, PreferenceValue value);
    /// Answers whether the file is without the key: false when the change could not be written.
    bool remove(const QString &key);

private:
    void load();
    bool save() const;

    QString m_path;
    QMap<QString, PreferenceValue> m_values;
    /// False while an existing file could neither be read nor moved aside.
    bool m_writable = true;
};

} // namespace zavelo

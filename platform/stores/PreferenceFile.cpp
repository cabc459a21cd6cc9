/*
 * Holds typed preference values in a map and mirrors them to one JSON file. The constructor loads
 * the file once; after that, reads use the map alone, and each accepted set() or effective
 * remove() tries to write the whole map back. Decoding is all or nothing: one bad value rejects
 * the file, which is then moved aside. If the file cannot be opened, or is damaged and cannot be
 * moved, saving is off for the run while the map still takes changes.
 */
#include "platform/stores/PreferenceFile.h"

#include "platform/stores/StoresLog.h"
#include "core/Json.h"
#include "core/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace zavelo
{

namespace
{

// Data has no JSON type of its own: it is stored as {"data": base64}, which no other value form uses.
constexpr const char *dataKey = "data";

// Each form written here must be one that decodeValue() accepts, or the next load rejects the
// file. The last branch takes the bytes: "hi" becomes {"data": "aGk="}.
Json encodeValue(const PreferenceValue &value)
{
    return std::visit(
        [](const auto &v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, double>) {
                return v;
            } else if constexpr (std::is_same_v<V, QString>) {
                return json::write(v);
            } else if constexpr (std::is_same_v<V, QStringList>) {
                Json list = Json::array();
                for (const auto &text : v)
                    list.push_back(json::write(text));
                return list;
            } else {
                Json object = Json::object();
                object[dataKey] = v.toBase64().toStdString();
                return object;
            }
        },
        value);
}

std::optional<PreferenceValue> decodeValue(const Json &value)
{
    if (value.is_boolean())
        return PreferenceValue(value.get<bool>());
    // Whole numbers become doubles too: 3 in the file reads as 3.0.
    if (value.is_number())
        return PreferenceValue(value.get<double>());
    if (value.is_string())
        return PreferenceValue(json::read<QString>(value));
    if (value.is_array()) {
        QStringList list;
        for (const auto &element : value) {
            // One element that is not a text rejects the list, rather than being dropped and
            // shortening it.
            if (!element.is_string())
                return std::nullopt;
            list.append(json::read<QString>(element));
        }
        return PreferenceValue(list);
    }
    // Only an object with "data" as its single member counts as bytes; other objects, like null,
    // are rejected.
    if (value.is_object() && value.size() == 1 && value.contains(dataKey) && value[dataKey].is_string()) {
        const auto &text = value[dataKey].get_ref<const std::string &>();
        // By default Qt skips invalid base64 characters, which would yield altered bytes; this
        // option makes decoding fail instead.
        auto decoded = QByteArray::fromBase64Encoding(QByteArray(text.data(), qsizetype(text.size())),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return PreferenceValue(std::move(decoded.decoded));
    }
    return std::nullopt;
}

std::optional<QMap<QString, PreferenceValue>> decodeFile(const QByteArray &bytes)
{
    const auto parsed = json::parse(bytes);
    if (!parsed || !parsed.value().is_object())
        return std::nullopt;
    QMap<QString, PreferenceValue> values;
    for (const auto &[key, element] : parsed.value().items()) {
        auto value = decodeValue(element);
        if (!value)
            return std::nullopt;
        values.insert(QString::fromStdString(key), std::move(*value));
    }
    return values;
}

// The stored type must match exactly, with no conversion: the text "true" or the number 1 is
// absent when asked for as a Boolean.
template<class T>
std::optional<T> typed(const std::optional<PreferenceValue> &value)
{
    if (!value)
        return std::nullopt;
    if (const auto *v = std::get_if<T>(&*value))
        return *v;
    return std::nullopt;
}

} // namespace

QString PreferenceFile::standardPath()
{
    // The generic location does not depend on the application name set in Qt, so the subfolder is
    // spelled out here.
    const auto config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zavelo/dev.brellum.zavelo.json"));
}

PreferenceFile::PreferenceFile(QString path)
    : m_path(std::move(path))
{
    load();
}

void PreferenceFile::load()
{
    removeStaleTemporaries(m_path);
    QFile file(m_path);
    // No file is the normal first run: the map starts empty and the first save creates the file.
    if (!file.exists())
        return;
    // Saving now would replace contents that were never read with a nearly empty map, so it is
    // turned off.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(storesLog) << "Cannot read the preferences file; changes are kept for this run only:" << m_path
                             << file.errorString();
        m_writable = false;
        return;
    }
    const auto bytes = file.readAll();
    // Closed before the file may be moved aside, since some platforms refuse to rename an open
    // file.
    file.close();
    if (auto values = decodeFile(bytes)) {
        m_values = std::move(*values);
        return;
    }
    const auto aside = setAsideDamaged(m_path, SetAside::move);
    if (aside) {
        qCWarning(storesLog) << "The preferences file could not be decoded and was moved aside as" << aside.value();
    } else {
        qCWarning(storesLog) << "The preferences file could not be decoded nor moved aside; changes are kept for"
                             << "this run only:" << aside.error().description;
        m_writable = false;
    }
}

bool PreferenceFile::save() const
{
    if (!m_writable)
        return false;
    Json root = Json::object();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        root[it.key().toStdString()] = encodeValue(it.value());
    // The folder may not exist before the first save.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The change stays in memory for this run; the file keeps the values it had.
    if (const auto failure = writeFileAtomically(m_path, json::serialize(root))) {
        qCWarning(storesLog) << "Cannot write the preferences file:" << failure->description;
        return false;
    }
    return true;
}

std::optional<PreferenceValue> PreferenceFile::object(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

std::optional<bool> PreferenceFile::boolean(const QString &key) const
{
    return typed<bool>(object(key));
}

std::optional<QString> PreferenceFile::string(const QString &key) const
{
    return typed<QString>(object(key));
}

std::optional<QStringList> PreferenceFile::stringList(const QString &key) const
{
    return typed<QStringList>(object(key));
}

std::optional<QByteArray> PreferenceFile::data(const QString &key) const
{
    return typed<QByteArray>(object(key));
}

bool PreferenceFile::set(const QString &key, PreferenceValue value)
{
    // JSON has no form for NaN or infinity, and a null in its place would make the whole file
    // undecodable. Refusing before the insert keeps the former value.
    if (const auto *number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        qCWarning(storesLog) << "A number that is not finite cannot be stored under" << key;
        return false;
    }
    // The map changes before the save, so false from here means "not on disk", while reads already
    // give the new value.
    m_values.insert(key, std::move(value));
    return save();
}

bool PreferenceFile::remove(const QString &key)
{
    // Removing an absent key succeeds without touching the file, even when saving is off.
    return m_values.remove(key) == 0 || save();
}

} // namespace zavelo

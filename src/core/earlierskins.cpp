#include "core/earlierskins.h"

#include "core/settingsstore.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool hexNumber(QByteArrayView digits, char16_t &out)
{
    int value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        value = value * 16 + digit;
    }
    out = char16_t(value);
    return true;
}

// A key or section name as QSettings writes it: "\" for "/", "%XX" and
// "%UXXXX" for every character but ASCII letters, digits and "_-.". False
// for anything QSettings does not write (a hand-made file), which is then
// left to QSettings.
bool decodedKey(QByteArrayView key, QString &out)
{
    out.clear();
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        char16_t code = 0;
        if (c == '\\') {
            out += QLatin1Char('/');
        } else if (c == '%' && i + 5 < key.size() && key[i + 1] == 'U'
            && hexNumber(key.sliced(i + 2, 4), code)) {
            out += QChar(code);
            i += 5;
        } else if (c == '%' && i + 2 < key.size() && hexNumber(key.sliced(i + 1, 2), code)) {
            out += QChar(code);
            i += 2;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.') {
            out += QLatin1Char(c);
        } else {
            return false;
        }
    }
    return true;
}

// A value as QSettings writes plain text: "\\" for "\" and nothing else
// escaped or quoted. False for a value that QSettings would read otherwise
// (quotes, other escapes, lists, comments, "@" types, control characters).
bool decodedValue(QByteArrayView value, QString &out)
{
    if (value.startsWith('@'))
        return false;
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '"' || c == ',' || c == ';')
            return false;
        if (c == '\\') {
            if (i + 1 == value.size() || value[i + 1] != '\\')
                return false;
            ++i;
        }
        bytes += c;
    }
    out = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 are read by QSettings its own way.
    return out.toUtf8() == bytes;
}

QString decodedSkinName(const QString &name)
{
    if (!name.contains(QLatin1Char('%')))
        return name;
    QString decoded;
    decoded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QStringView code = QStringView(name).mid(i, 3);
        if (code.compare(u"%25", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('%');
            i += 2;
        } else if (code.compare(u"%2F", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('/');
            i += 2;
        } else if (code.compare(u"%5C", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('\\');
            i += 2;
        } else {
            decoded += name[i];
        }
    }
    return decoded;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.chop(1);
    return text;
}

} // namespace

QString earlierSkinName(const QString &key)
{
    if (!key.contains(QLatin1Char('%')))
        return key;
    QStringList levels = key.split(QLatin1Char('/'));
    for (QString &level : levels)
        level = decodedSkinName(level);
    return levels.join(QLatin1Char('/'));
}

bool takeEarlierSkins(QByteArray &text, SkinRegistry::Skins &skins)
{
    // Cheap refusal for the usual small file without skins.
    if (text.indexOf("kins") < 0 && text.indexOf("KINS") < 0)
        return true;
    const QByteArrayView all(text);
    QByteArray kept;
    QList<std::pair<QString, SkinRegistry::Skin>> found; // by the whole key
    QString section;                                     // decoded, "" for the root
    QString value;
    qsizetype keptFrom = 0;
    bool anyTaken = false;
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf('\n', start);
        end = end < 0 ? all.size() : end + 1;
        const QByteArrayView line
            = trimmed(all.sliced(start, end - start)
                          .chopped(end <= all.size() && all[end - 1] == '\n' ? 1 : 0));
        const qsizetype lineStart = start;
        start = end;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (!line.endsWith(']'))
                return false;
            const QByteArrayView name = line.sliced(1, line.size() - 2);
            if (!decodedKey(name, section)) {
                // A hand-written section of some other group is left alone.
                if (QByteArray(name.data(), name.size()).toLower().contains("skins"))
                    return false;
                section = QStringLiteral("\u0001");
            } else if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
                section.clear();
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue; // QSettings ignores such a line too
        const QByteArrayView rawKey = trimmed(line.first(equals));
        // Only the group of the skins needs reading; any other key is left
        // as it is written, however it is written.
        QString path = section;
        {
            QString decoded;
            if (!decodedKey(rawKey, decoded)) {
                // A key of another group may be hand-written; one that could
                // be in the group of the skins may not.
                if (!QByteArray(rawKey.data(), rawKey.size()).toLower().contains("skins")
                    && !section.contains(QLatin1String("skins"), Qt::CaseInsensitive))
                    continue;
                return false;
            }
            path = section.isEmpty() ? decoded : section + QLatin1Char('/') + decoded;
        }
        const QLatin1String group("Options/Skins/");
        if (path.size() <= group.size() || !path.startsWith(group, Qt::CaseInsensitive))
            continue;
        if (!decodedValue(trimmed(line.sliced(equals + 1)), value))
            return false;
        found.append({ path, { earlierSkinName(path.sliced(group.size())), value } });
        kept += all.sliced(keptFrom, lineStart - keptFrom);
        keptFrom = end;
        anyTaken = true;
    }
    if (!anyTaken)
        return true;
    kept += all.sliced(keptFrom);
    text = kept;
    // In the order QSettings lists the keys (as it writes them, usually):
    // by the whole key, letter case apart; of a key written twice, the last.
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (!std::is_sorted(found.cbegin(), found.cend(), byKey))
        std::stable_sort(found.begin(), found.end(), byKey);
    skins.clear();
    skins.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (i + 1 < found.size() && found[i + 1].first == found[i].first)
            continue;
        skins.append(found[i].second);
    }
    return true;
}

SkinRegistry::Skins MergedEarlierSkins(const SkinRegistry::Skins &skins, QStringList &leftOut)
{
    const auto quoted = [](const SkinRegistry::Skin &skin) {
        return QStringLiteral("«%1» (%2)").arg(skin.name, skin.path);
    };
    QHash<QString, qsizetype> last; // folded name to the last skin of that name
    last.reserve(skins.size());
    for (qsizetype i = 0; i < skins.size(); ++i)
        last.insert(skins[i].name.toCaseFolded(), i);
    SkinRegistry::Skins merged;
    merged.reserve(last.size());
    for (qsizetype i = 0; i < skins.size(); ++i) {
        const SkinRegistry::Skin &skin = skins[i];
        if (skin.name.trimmed().compare(Settings::standardSkin, Qt::CaseInsensitive) == 0) {
            leftOut.append(QStringLiteral("%1: так называется обычный вид программы, не скин.")
                               .arg(quoted(skin)));
            continue;
        }
        const qsizetype kept = last.value(skin.name.toCaseFolded());
        if (kept != i) {
            leftOut.append(QStringLiteral("%1: это тот же скин, что %2, и остался он.")
                               .arg(quoted(skin), quoted(skins[kept])));
            continue;
        }
        merged.append(skin);
    }
    return merged;
}

/*
 * Tests IniText, which rewrites the text of an INI file for a set of path-to-value changes, and
 * uses QSettings to judge the result. valuesReadBackAsWritten passes awkward values through
 * IniText::changed, both into a key that already exists and into a new one. It then checks that
 * QSettings reads each value back unchanged and that the neighbouring entries keep theirs.
 * changesTouchOnlyTheirLines compares the exact bytes produced for one set or removal with an
 * expected text, then reads that text back with QSettings as well. ReadBack writes every text to a
 * fresh temporary file, so a parsed copy that QSettings holds for one row cannot answer for
 * another.
 */
#include "core/initext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// What QSettings reads from the text; every call reads a file of its own,
// since QSettings keeps one parsed copy per file name for the whole run.
class ReadBack
{
public:
    // The counter is shared by every ReadBack in the run, so the names come out as settings1.ini,
    // settings2.ini and so on, and no two texts share a name. If the open fails, nothing is
    // written.
    explicit ReadBack(const QByteArray &text)
    {
        static int files = 0;
        m_fileName = m_folder.filePath(QStringLiteral("settings%1.ini").arg(++files));
        QFile file(m_fileName);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // Returns nullopt when QSettings has no such key, so an absent key and an empty value stay
    // apart. A present key is converted with toString.
    std::optional<QString> value(const QString &path)
    {
        QSettings settings(m_fileName, QSettings::IniFormat);
        if (!settings.contains(path))
            return std::nullopt;
        return settings.value(path).toString();
    }

    // Asking for all keys makes sure the file has been read before its status is taken.
    QSettings::Status status()
    {
        QSettings settings(m_fileName, QSettings::IniFormat);
        settings.allKeys();
        return settings.status();
    }

private:
    // Owns the folder that holds the file, so both disappear when the ReadBack does.
    QTemporaryDir m_folder;
    QString m_fileName;
};

// Sample text with a user comment, a key under Skins spelled with %U escapes (the checks below
// read it as Options/Skins/Зима), a blank line and a header for the Graph subsection. The Graph
// value is quoted so that its leading blank is kept. Several rows below build their expected text
// from this one with replace.
const QByteArray skinsFile = "; the user's own comment\n"
                             "[Options]\n"
                             "SkinName=Зима\n"
                             "Skins\\%U0417%U0438%U043C%U0430=/home/u/skins/zima.vkn\n"
                             "\n"
                             "[Options\\Graph]\n"
                             "Lines=\" 255\"\n";

} // namespace

// Each _data slot fills rows, and QtTest runs the slot of the same name once per row.
class TestIniText : public QObject
{
    Q_OBJECT

private slots:
    void valuesReadBackAsWritten_data();
    void valuesReadBackAsWritten();
    void changesTouchOnlyTheirLines_data();
    void changesTouchOnlyTheirLines();
};

// Row names say what each value means to QSettings when it is written bare: it gets trimmed, or it
// becomes a list, a comment, a key split or a typed value. Other rows hold control, non-ASCII,
// lone-surrogate and byte-order-mark characters that must survive escaping.
void TestIniText::valuesReadBackAsWritten_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("blank in front") << " 16777215";
    QTest::newRow("blank behind") << "Зима ";
    QTest::newRow("empty") << "";
    QTest::newRow("comma, list to QSettings") << "a, b";
    QTest::newRow("semicolon, a comment to QSettings") << "a;b";
    QTest::newRow("equals sign") << "x=y";
    QTest::newRow("at sign, a typed value to QSettings") << "@Invalid()";
    QTest::newRow("quotes and backslashes") << "C:\\skins\\\"new\"\\";
    QTest::newRow("line ends and tabs") << "one\ttwo\nthree\r\n";
    // The literal is split so that each hex escape ends where intended, and QStringLiteral keeps
    // the embedded NUL. The value is therefore four characters: U+0001, a, U+0000, 7. An escape
    // written with hex digits must not swallow the a or the 7 that follow it.
    QTest::newRow("control character before a hex digit") << QStringLiteral("\x01" "a\x00" "7");
    QTest::newRow("Cyrillic path") << "/home/ученик/скины/осень.vkn";
    QTest::newRow("outside the basic plane") << QStringLiteral("скин \U0001F342");
    QTest::newRow("delete character") << QStringLiteral("a\x7F");
    QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + QStringLiteral("скин");
    // A high surrogate followed by a digit instead of a low surrogate, so the value is not valid
    // UTF-16 and must still come back character for character.
    QTest::newRow("surrogate without its pair") << QStringLiteral("a") + QChar(0xD83C) + "1";
}

// Each value is written twice: over the quoted Lines key and into a key that does not exist yet.
// The remaining checks show that the two untouched entries still read as before.
void TestIniText::valuesReadBackAsWritten()
{
    QFETCH(QString, value);

    const QString existing = QStringLiteral("Options/Graph/Lines");
    // The blank and the percent sign in the last key name need escaping in an INI key. Осень is a
    // new subkey under the existing Skins group.
    const QString added = QStringLiteral("Options/Skins/Осень/2 %");
    const QByteArray text
        = IniText::changed(skinsFile, { { existing, value }, { added, value } });
    // IniText's own check of the text must agree with QSettings, and the status check below
    // confirms it.
    QVERIFY(IniText::parses(text));
    ReadBack settings(text);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(existing), value);
    QCOMPARE(settings.value(added), value);
    QCOMPARE(settings.value(QStringLiteral("Options/SkinName")), QStringLiteral("Зима"));
    QCOMPARE(settings.value(QStringLiteral("Options/Skins/Зима")),
        QStringLiteral("/home/u/skins/zima.vkn"));
}

// Each row gives an input text, one path, whether that path is removed, and the exact bytes
// expected afterwards. The two lambdas differ only in the removed column they fill.
void TestIniText::changesTouchOnlyTheirLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QByteArray>("after");

    const auto set = [](const char *name, const QByteArray &before, const char *path,
                         const QByteArray &after) {
        QTest::newRow(name) << before << QString::fromUtf8(path) << false << after;
    };
    const auto remove = [](const char *name, const QByteArray &before, const char *path,
                            const QByteArray &after) {
        QTest::newRow(name) << before << QString::fromUtf8(path) << true << after;
    };

    // Every set row gives the path the value "v".
    set("no file yet", "", "Options/Graph/Lines", "[Options]\nGraph\\Lines=v\n");
    set("value in place, comment kept", skinsFile, "Options/Graph/Lines",
        QByteArray(skinsFile).replace("Lines=\" 255\"", "Lines=v"));
    set("comment behind the value", "[Options]\nSkinName=a ; mine\nx=1\n", "Options/SkinName",
        "[Options]\nSkinName=v; mine\nx=1\n");
    set("new key after its section's last line", skinsFile, "Options/Graph/Table",
        QByteArray(skinsFile).replace("zima.vkn\n", "zima.vkn\nGraph\\Table=v\n"));
    set("new section at the end", "[Other]\nx=1", "Options/SkinName",
        "[Other]\nx=1\n\n[Options]\nSkinName=v\n");
    set("last line without a line end", "[Options]\nx=1", "Options/SkinName",
        "[Options]\nx=1\nSkinName=v");
    set("Windows line ends", "[Options]\r\nx=1\r\n", "Options/SkinName",
        "[Options]\r\nx=1\r\nSkinName=v\r\n");
    set("byte-order mark", "\xEF\xBB\xBFx=0\n[Options]\nx=1\n", "Options/x",
        "\xEF\xBB\xBFx=0\n[Options]\nx=v\n");
    set("byte-order mark before the first key", "\xEF\xBB\xBFx=0\n", "x",
        "\xEF\xBB\xBFx=v\n");
    set("a key written twice takes the value twice", "[Options]\nx=1\n[Options]\nx=2\n",
        "Options/x", "[Options]\nx=v\n[Options]\nx=v\n");
    set("quoted value over two lines", "[Options]\nx=\"1\n2\"\ny=3\n", "Options/x",
        "[Options]\nx=v\ny=3\n");
    // A line left open would take the new line into it.
    set("quote open to the end", "[Options]\nx=\"1", "Options/y", "[Options]\nx=\"1\"\ny=v");
    set("backslash at the end", "[Options]\nx=1\\", "Options/y", "[Options]\nx=1\\ \ny=v");
    set("escaped line end before the last one", "[Options]\nx=1\\\r\r", "Options/y",
        "[Options]\nx=1\\\r\r\ny=v\r");
    set("section General is the top level", "[General]\nx=1\n", "x", "[General]\nx=v\n");
    set("other spelling of the same name", "[Options]\nSkin%4Eame=1\n", "Options/SkinName",
        "[Options]\nSkin%4Eame=v\n");
    set("escape with a blank among its digits", "[Options]\nSkins\\%U 438=1\n", "Options/Skins/и",
        "[Options]\nSkins\\%U 438=v\n");
    set("letter case counts", "[Options]\nskinname=1\n", "Options/SkinName",
        "[Options]\nskinname=1\nSkinName=v\n");
    remove("removed with its comment", "[Options]\nx=1 ; old\ny=2\n", "Options/x",
        "[Options]\ny=2\n");
    remove("removed, Windows line ends", "[Options]\r\nx=1\r\ny=2\r\n", "Options/x",
        "[Options]\r\ny=2\r\n");
    // Both occurrences of the key go. The second [Options] header stays even though no key is left
    // under it.
    remove("every line of the key", "[Options]\nx=1\n[Options]\nx=2\ny=3", "Options/x",
        "[Options]\n[Options]\ny=3");
    remove("under a subsection header", skinsFile, "Options/Graph/Lines",
        QByteArray(skinsFile).replace("Lines=\" 255\"\n", ""));
    // Removing a key that is not there returns the text byte for byte.
    remove("missing key", skinsFile, "Options/Graph/Table", skinsFile);
    // A mark alone would be a line without "=".
    remove("first key with the byte-order mark", "\xEF\xBB\xBFx=1 ;\ny=2\n", "x", "y=2\n");
}

// The byte comparison shows that only the intended lines changed. The read-back shows that
// QSettings agrees: v for a set row, and nullopt for a removed path, because ReadBack::value also
// returns nullopt for a missing key.
void TestIniText::changesTouchOnlyTheirLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, path);
    QFETCH(bool, removed);
    QFETCH(QByteArray, after);

    // One optional serves both as the change passed to IniText::changed and as the value expected
    // back from QSettings.
    const std::optional<QString> value
        = removed ? std::nullopt : std::optional<QString>(QStringLiteral("v"));
    const QByteArray text = IniText::changed(before, { { path, value } });
    QCOMPARE(text, after);
    ReadBack settings(text);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(path), value);
}

QTEST_GUILESS_MAIN(TestIniText)
#include "tst_initext.moc"

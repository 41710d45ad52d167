#include "core/earlierskins.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Read {
    QStringList skins;  // name, path, ... in the order QSettings lists them
    QStringList others; // key=value of every other key
};

// What QSettings itself reads from the text: the keys of the group
// "Options/Skins" (any letter case) as skins, the rest as other keys.
Read readByQSettings(const QByteArray &text, QTemporaryDir &folder, int round)
{
    const QString fileName = folder.filePath(QStringLiteral("%1.ini").arg(round));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(fileName));
    file.close();
    QSettings settings(fileName, QSettings::IniFormat);
    Read read;
    const QLatin1String group("Options/Skins/");
    for (const QString &key : settings.allKeys()) {
        const QString value = settings.value(key).toString();
        if (key.size() > group.size() && key.startsWith(group, Qt::CaseInsensitive))
            read.skins << earlierSkinName(key.sliced(group.size())) << value;
        else
            read.others << key + QLatin1Char('=') + value;
    }
    return read;
}

} // namespace

// Skins taken out of an earlier version's settings text without QSettings
// are exactly those QSettings reads, in its order, and the text left holds
// exactly the other keys; where that cannot be promised, nothing is taken.
class TestEarlierSkins : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQSettings();
};

void TestEarlierSkins::sameAsQSettings()
{
    // What QSettings writes comes first in each list; every other round
    // takes only that, the others mix in what is left to QSettings.
    const QList<QByteArray> sections = { "[Options]", "[options]", "[Options\\Skins]",
        "[OPTIONS\\SKINS]", "[General]", "[Options%5CSkins]", "[Options\\Graph]", "[Графика]" };
    const QList<QByteArray> keys = { "Skins\\A", "skins\\b", "Skins\\%U0417%U0438%U043C%U0430",
        "Skins\\A%252FB", "Skins\\%41", "Skins\\C\\D", "Lines", "SkinName", "A", "Skins",
        " Skins\\E ", "Skins\\A", "Skins\\a b", "Skins\\Зима" };
    const QList<QByteArray> values = { "/a.vkn", "C:\\\\Skins\\\\a.vkn", "/зима.vkn",
        " /spaced.vkn ", "", "\"/q, r.vkn\"", "@x", "/a;b.vkn", "\" 255\"", "/a\\tb.vkn", "a,b" };
    constexpr int plainSections = 7;
    constexpr int plainKeys = 12;
    constexpr int plainValues = 5;
    QRandomGenerator random(20261213);
    QTemporaryDir folder;
    int taken = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray text;
        const int lines = 2 + random.bounded(9);
        for (int line = 0; line < lines; ++line) {
            const bool plain = round % 2 == 0;
            if (random.bounded(4) == 0)
                text += sections[random.bounded(plain ? plainSections : sections.size())];
            else
                text += keys[random.bounded(plain ? plainKeys : keys.size())] + '='
                    + values[random.bounded(plain ? plainValues : values.size())];
            text += random.bounded(3) == 0 ? "\r\n" : "\n";
        }
        QByteArray rest = text;
        SkinRegistry::Skins skins;
        if (!takeEarlierSkins(rest, skins)) {
            QCOMPARE(rest, text);
            continue;
        }
        const Read expected = readByQSettings(text, folder, round);
        QStringList found;
        for (const SkinRegistry::Skin &skin : std::as_const(skins))
            found << skin.name << skin.path;
        QVERIFY2(found == expected.skins, text.constData());
        const Read left = readByQSettings(rest, folder, round + 1000);
        QVERIFY2(left.skins.isEmpty() && left.others == expected.others, text.constData());
        taken += skins.isEmpty() ? 0 : 1;
    }
    // The table gives the reader plenty to take.
    QVERIFY(taken > 50);
}

QTEST_GUILESS_MAIN(TestEarlierSkins)
#include "tst_earlierskins.moc"

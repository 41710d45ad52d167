// Skin files made to reach beyond their own folder or to stall whoever reads
// them: the program applying them and the skin editor opening and saving
// them take only the skin's own pictures, and the standard picture stands
// in for every other one.
#include "app/frmmain.h"
#include "common/filetesting.h"
#include "common/uitesting.h"
#include "skins/ui/mdlskin.h"
#include "skinwright/ui/skineditorwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
    return bytes;
}

// The start of a PNG file of 50,000 × 50,000 points: its header is all a
// reader needs to learn the size.
QByteArray hugePng()
{
    const QByteArray header = QByteArray("IHDR") + bigEndian(50000) + bigEndian(50000)
        + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc32(header))
        + bigEndian(0) + "IEND" + bigEndian(crc32("IEND"));
}

} // namespace

class TestHostileSkins : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheSkinsOwnPictures_data();
    void onlyTheSkinsOwnPictures();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_secret;
    QString m_skins;
};

void TestHostileSkins::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // A real picture outside the skin's folder: only where it is makes it refused.
    m_secret = m_folder->filePath(QStringLiteral("secret.png"));
    QImage secret(20, 20, QImage::Format_RGB32);
    secret.fill(Qt::magenta);
    QVERIFY(secret.save(m_secret));
    m_skins = m_folder->filePath(QStringLiteral("skins"));
    const QString skin = m_folder->filePath(QStringLiteral("shared/skin"));
    QVERIFY(QDir().mkpath(skin));
    QVERIFY(QFile::link(m_secret, skin + QStringLiteral("/link.png")));
    QVERIFY(QFile::link(m_folder->path(), skin + QStringLiteral("/up")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), skin + QStringLiteral("/zero.png")));
    QCOMPARE(::mkfifo(QFile::encodeName(skin + QStringLiteral("/pipe.png")).constData(), 0600), 0);
    writeFileContents(skin + QStringLiteral("/huge.png"), hugePng());
}

void TestHostileSkins::onlyTheSkinsOwnPictures_data()
{
    QTest::addColumn<QString>("value"); // the title picture, as the skin file names it
    QTest::addColumn<QString>("line");  // what the editor says of it

    const QString outside = QStringLiteral("Картинка вне папки скина: ");
    const QString refused = QStringLiteral("не подходит");
    QTest::newRow("up and out with /") << "../../secret.png" << outside;
    QTest::newRow("up and out with \\") << "..\\..\\secret.png" << outside;
    QTest::newRow("down, up and out") << "sub/../../../secret.png" << outside;
    QTest::newRow("absolute") << "<secret>" << outside;
    QTest::newRow("absolute, Windows") << "C:\\secret.png" << outside;
    QTest::newRow("a device") << "/dev/zero" << outside;
    QTest::newRow("a link out") << "link.png" << outside;
    QTest::newRow("a link to a device") << "zero.png" << outside;
    QTest::newRow("through a linked folder") << "up\\secret.png" << outside;
    // Inside the folder, but no picture: a pipe that would stall a reader, and
    // a picture far larger than any place of a window.
    QTest::newRow("a pipe") << "pipe.png" << refused;
    QTest::newRow("a huge picture") << "huge.png" << refused;
}

void TestHostileSkins::onlyTheSkinsOwnPictures()
{
    QFETCH(QString, value);
    QFETCH(QString, line);
    value.replace(QStringLiteral("<secret>"), m_secret);
    const QString skinFile = m_folder->filePath(QStringLiteral("shared/skin/skin.vkn"));
    writeFileContents(skinFile,
        QStringLiteral("[Main]\r\nSkinName=Чужой\r\n[Pictures]\r\nimgMain=%1\r\nBackColor=255\r\n")
            .arg(value)
            .toUtf8());

    // The program: the standard title stays, the colour is taken.
    TestForms program;
    auto *main = program.forms.form<frmMain>();
    const QImage standardTitle = control<QLabel>(main, "imgMain")->pixmap().toImage();
    mdlSkin::ApplySkin(program.forms, skinFile);
    QCOMPARE(control<QLabel>(main, "imgMain")->pixmap().toImage(), standardTitle);
    QCOMPARE(main->backColor(), QColor(Qt::red));

    // The editor: opened with the standard title and a line that says why.
    TestForms services;
    SkinEditorWindow editor(services.settings, services.dialogs, m_skins);
    QVERIFY(editor.openSkinFile(skinFile));
    QCOMPARE(editor.draft().pictures[0], SkinEditorWindow::standardDraft().pictures[0]);
    QCOMPARE(editor.draft().BackColor, 255);
    QCOMPARE(services.dialogs.warnings.size(), 1);
    const QString said = services.dialogs.warnings.first().text;
    QVERIFY2(said.contains(line), qPrintable(said));
    if (line.startsWith(QStringLiteral("Картинка вне")))
        QVERIFY2(said.contains(line + value), qPrintable(said));

    // Saved, the skin carries the standard title and nothing of the stranger's.
    QVERIFY(editor.save());
    const QByteArray secret = fileContents(m_secret);
    QDirIterator saved(m_skins, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (saved.hasNext()) {
        const QString file = saved.next();
        files << QFileInfo(file).fileName();
        QVERIFY2(fileContents(file) != secret, qPrintable(file));
    }
    QVERIFY2(files.contains(QStringLiteral("imgMain.png")), qPrintable(files.join(u' ')));
    QFile standard(SkinEditorWindow::standardDraft().pictures[0]);
    QVERIFY(standard.open(QIODevice::ReadOnly));
    QCOMPARE(fileContents(m_skins + QStringLiteral("/Чужой/imgMain.png")), standard.readAll());
}

SOLVIKA_TEST_MAIN(TestHostileSkins)
#include "tst_hostileskins.moc"

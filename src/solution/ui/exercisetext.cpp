/*
 * Builds an exercise's text line by line for copying, printing and saving: the title from the
 * window's lblInfo_0 caption without its closing colon, then given values, chosen options and free
 * text, each call returning the builder so calls chain.
 */
#include "solution/ui/exercisetext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace {

QString withoutClosingColon(QString caption)
{
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

} // namespace

ExerciseText::ExerciseText(const QWidget *window)
{
    if (const auto *caption = window->findChild<QLabel *>(QStringLiteral("lblInfo_0")))
        m_text.title = withoutClosingColon(caption->text());
}

ExerciseText &ExerciseText::given(const QLabel *prompt, const QLineEdit *box)
{
    return given(prompt, box->text());
}

ExerciseText &ExerciseText::given(const QLabel *prompt, const QString &value)
{
    return line(prompt->text().trimmed() + QLatin1Char(' ') + value);
}

ExerciseText &ExerciseText::option(const QAbstractButton *chosen)
{
    // "&&" draws one ampersand; a single one marks the access key.
    QString caption = chosen->text();
    // Double ampersands are parked in a control character so removing single ones keeps them: "A
    // && &B" becomes "A & B".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return line(caption.trimmed());
}

ExerciseText &ExerciseText::line(const QString &text)
{
    m_text.lines << text;
    return *this;
}

ExerciseText &ExerciseText::lines(const QString &text)
{
    QStringList split = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Trailing blank lines are dropped and inner ones kept: "a\n\nb\n\n" gives "a", "", "b".
    while (!split.isEmpty() && split.last().trimmed().isEmpty())
        split.removeLast();
    return lines(split);
}

ExerciseText &ExerciseText::lines(const QStringList &texts)
{
    m_text.lines << texts;
    return *this;
}

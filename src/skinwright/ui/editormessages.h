#pragma once

#include <QString>

class QWidget;

// The questions and messages of the skin editor. Tests answer them from a
// script, so no modal box blocks them.
class EditorMessages
{
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~EditorMessages();
    virtual void warn(QWidget *owner, const QString &text) = 0;
    // Yes or no.
    virtual bool confirm(QWidget *owner, const QString &question) = 0;
    // What to do with the changes that are not saved yet.
    virtual Unsaved askUnsaved(QWidget *owner) = 0;
};

// The desktop's own message boxes.
class DesktopEditorMessages : public EditorMessages
{
public:
    void warn(QWidget *owner, const QString &text) override;
    bool confirm(QWidget *owner, const QString &question) override;
    Unsaved askUnsaved(QWidget *owner) override;
};

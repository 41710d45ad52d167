#pragma once

class QListWidget;
class QString;
class QWidget;

// The height a window may take on its screen: the screen's available height
// less the window's frame.
int availableWindowHeight(const QWidget *window);

// Gives a fixed-size window the height it takes to show its whole content:
// never less than least, never beyond the screen's available height; the
// window moves up where its lower edge would leave the screen. Gives the
// height taken.
int growWindowTo(QWidget *window, int wanted, int least);

// Grows the window and its solution list so that every line of the list is
// in view, keeping the space under the list; the window is at least
// shownHeight high. Where the screen is too low, the list scrolls to its last
// line, the answer.
void showWholeList(QWidget *window, QListWidget *list, int shownHeight);

// A wrapped line of the list breaks only at a space between words, never
// inside a formula such as «(a − 3)(a + 3)/(a + 3)». What the list holds stays
// as written; only the drawing and the measure of its lines change.
void wrapAtSpacesOnly(QListWidget *list);

// A step as such a list draws it: the spaces around a formula's signs
// («x − 4 = 0») do not break, and a word joiner keeps together two
// neighbouring characters where either is a sign («3)/(a»).
QString drawnStep(const QString &step);

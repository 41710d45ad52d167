#pragma once

#include "golden/goldentable.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class GoldenRandom;

// The inputs of the golden table, made from the random source alone: every
// kind of task the solver handles, typed as pupils type them, the refusals
// and the unreadable texts; pupils' answers; the inequality window's boxes;
// graph formulas and their key points.

// Typed tasks, each once.
QStringList GoldenTasks(GoldenRandom &random);
// The tasks among them written out by hand: examples, rare forms, big
// numbers, unreadable and very long texts.
QStringList GoldenWrittenTasks();

// Pupils' answers (task, answer) to a sample of the tasks, made from the
// outputs the program gave for them (records of kind "task"): the right
// answer in many spellings, planted mistakes and unreadable answers.
std::vector<std::pair<QString, QString>> GoldenAnswers(
    GoldenRandom &random, const std::vector<GoldenRecord> &tasks);
// The answers among them written out by hand: answers that cannot be read
// (given to random tasks), and (task, answer) pairs that reach the rarer
// verdicts and reading errors.
QStringList GoldenUnreadableAnswers();
std::vector<std::pair<QString, QString>> GoldenWrittenAnswers();

// Records without outputs: "inequality" inputs of the inequality window.
std::vector<GoldenRecord> GoldenInequalities(GoldenRandom &random);
// Records without outputs: "formula", "keypoints" and "meetings".
std::vector<GoldenRecord> GoldenGraphs(GoldenRandom &random);

// Records without outputs: texts thrown together at random from the pieces
// pupils type, as tasks, as answers to a few tasks and as formulas.
std::vector<GoldenRecord> GoldenNoise(GoldenRandom &random);

// A text with one random slip of the keyboard: a character left out,
// doubled, swapped with its neighbour or one put in.
QString GoldenSlip(GoldenRandom &random, const QString &text);

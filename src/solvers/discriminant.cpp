#include "solvers/discriminant.h"

Checked discriminant(Checked A, Checked B, Checked C)
{
    const Checked squareOfB = B * B;
    const Checked fourA = A * 4;
    const Checked fourAC = fourA * C;
    return squareOfB - fourAC;
}

bool allZero(Checked A, Checked B, Checked C)
{
    return A == 0 && B == 0 && C == 0;
}

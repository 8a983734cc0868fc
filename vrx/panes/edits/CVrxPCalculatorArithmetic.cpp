/*
 * Runs the calculator as a small state machine. Digits edit displayText and are parsed back into
 * value, while commands work on value and format it back into text. An operator parks the left
 * side in operand and pendingOp, and Evaluate combines them with value later. newEntry says that
 * the next digit starts a new number, and afterEquals says that operand now holds the right-hand
 * side. Once error is set, keys other than the two clears are ignored.
 */
#include "panes/edits/CVrxPCalculatorArithmetic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

CVrxPCalculatorArithmetic::CVrxPCalculatorArithmetic(double dValue)
    : value(dValue), operand(0), memory(0), pendingOp(cmdNone), newEntry(TRUE), error(FALSE),
      afterEquals(FALSE)
{
    FormatValue();
}

void CVrxPCalculatorArithmetic::ParseDisplay()
{
    value = std::strtod(displayText, nullptr);
}

void CVrxPCalculatorArithmetic::FormatValue()
{
    // displayText is left alone here, so NumberText still returns the last good text.
    if (!std::isfinite(value))
    {
        error = TRUE;
        return;
    }
    // A negated zero shows as zero.
    const double dShown = value == 0 ? 0.0 : value;
    char text[400];
    // Returning early keeps the zero trimming off the exponent: 1e30 would otherwise lose the last
    // digit of "e+30".
    if (std::fabs(dShown) > largeValue)
    {
        std::snprintf(text, sizeof(text), "%le", dShown);
        displayText = text;
        return;
    }
    std::snprintf(text, sizeof(text), "%.16lf", dShown);
    displayText = text;
    // Zeros go before the point, so the point shields those of a whole number: 200 gives
    // "200.000...", then "200.", then "200".
    displayText.TrimRight('0');
    displayText.TrimRight('.');
}

void CVrxPCalculatorArithmetic::AddDigit(int nDigit)
{
    if (error || nDigit < 0 || nDigit > 9)
        return;
    afterEquals = FALSE;
    if (newEntry)
    {
        value = 0;
        displayText = "0";
        newEntry = FALSE;
    }
    // A lone zero is replaced, so 007 shows 7, but "0." is kept and takes decimals.
    if (displayText == "0")
        displayText.Empty();
    displayText += static_cast<char>('0' + nDigit);
    ParseDisplay();
}

void CVrxPCalculatorArithmetic::Evaluate()
{
    switch (pendingOp)
    {
    case cmdAdd:
        value = operand + value;
        break;
    case cmdSubtract:
        // After "=" the roles swap: 7-2= gives 5 and stores 2 in operand, so the next "=" must
        // compute 5-2 and not 2-5.
        value = afterEquals ? value - operand : operand - value;
        break;
    case cmdMultiply:
        value = operand * value;
        break;
    case cmdDivide:
    {
        const double dDivisor = afterEquals ? operand : value;
        if (dDivisor == 0)
        {
            error = TRUE;
            return;
        }
        value = afterEquals ? value / operand : operand / value;
        break;
    }
    default:
        break;
    }
}

void CVrxPCalculatorArithmetic::Press(int nCommand)
{
    if (error && nCommand != cmdClearEntry && nCommand != cmdClear)
        return;
    if (nCommand < cmdFirstExtra && nCommand != cmdEquals)
        afterEquals = FALSE;
    switch (nCommand)
    {
    case cmdClear:
        // CE skips these two lines and keeps the sum going: 9+5E3= is 12, 9+5C3= is 3.
        pendingOp = cmdNone;
        operand = 0;
        [[fallthrough]];
    case cmdClearEntry:
        value = 0;
        displayText = "0";
        error = FALSE;
        afterEquals = FALSE;
        newEntry = TRUE;
        return;
    case cmdMemoryClear:
        memory = 0;
        return;
    case cmdMemoryRecall:
        value = memory;
        break;
    case cmdMemoryAdd:
        Evaluate();
        memory += value;
        newEntry = TRUE;
        break;
    case cmdChangeSign:
        value = -value;
        newEntry = TRUE;
        break;
    case cmdDecimalPoint:
        if (newEntry)
        {
            value = 0;
            displayText = "0.";
            newEntry = FALSE;
        }
        if (displayText.Find('.') < 0)
            displayText += '.';
        return;
    case cmdSquareRoot:
        if (value < 0)
        {
            error = TRUE;
            return;
        }
        value = std::sqrt(value);
        newEntry = TRUE;
        break;
    case cmdPercent:
        // For 200+10% this gives 20, and the pending addition then makes 220.
        value = value * operand * 0.01;
        newEntry = TRUE;
        break;
    case cmdEquals:
    {
        // Evaluate overwrites value, so the typed right side is saved first. With nothing typed,
        // as in 3*==, operand stays 3 and the results are 9 and 27.
        const double dTyped = value;
        Evaluate();
        if (!newEntry)
            operand = dTyped;
        newEntry = TRUE;
        afterEquals = TRUE;
        break;
    }
    case cmdReciprocal:
        if (value == 0)
        {
            error = TRUE;
            return;
        }
        value = 1 / value;
        newEntry = TRUE;
        break;
    case cmdBackspace:
        if (newEntry)
            return;
        if (displayText.GetLength() < 2)
            displayText = "0";
        else
            displayText = displayText.Left(displayText.GetLength() - 1);
        ParseDisplay();
        return;
    case cmdAdd:
    case cmdSubtract:
    case cmdMultiply:
    case cmdDivide:
        // With no number typed since the last command, the operator just replaces the pending one.
        if (!newEntry)
        {
            Evaluate();
            if (error)
                return;
            FormatValue();
        }
        operand = value;
        pendingOp = nCommand;
        newEntry = TRUE;
        return;
    default:
        if (nCommand < cmdFirstExtra)
            return;
        Evaluate();
        newEntry = TRUE;
        break;
    }
    if (!error)
        FormatValue();
}

#pragma once

// The pocket calculator's arithmetic: immediate execution (no precedence),
// doubles, one memory, and a repeated "=" that applies the last operation
// with the same right-hand operand again. It knows nothing of windows: the
// calculator bar feeds it keys and shows its display text.

#include "strings/CString.h"

class CVrxPCalculatorArithmetic
{
public:
    enum Command
    {
        cmdNone = 0,
        cmdClearEntry = 1,
        cmdClear = 2,
        cmdMemoryClear = 3,
        cmdMemoryRecall = 4,
        cmdMemoryAdd = 5,
        cmdAdd = 6,
        cmdSubtract = 7,
        cmdMultiply = 8,
        cmdDivide = 9,
        cmdChangeSign = 10,
        cmdDecimalPoint = 11,
        cmdSquareRoot = 12,
        cmdPercent = 13,
        cmdEquals = 14,
        cmdReciprocal = 15,
        cmdBackspace = 16,
        // Extra command keys count from here.
        cmdFirstExtra = 100
    };
    // Beyond this the display switches to exponent form.
    static constexpr double largeValue = 1e22;
    static constexpr const char errorText[] = "Error";

    explicit CVrxPCalculatorArithmetic(double dValue = 0);

    void AddDigit(int nDigit);
    // An extra key (cmdFirstExtra and above) only settles the pending
    // operation; what it does is the owner's.
    void Press(int nCommand);

    // "Error" while in error, else the number as typed or formatted.
    CString DisplayText() const { return error ? CString(errorText) : displayText; }
    // The number as formatted for writing back (the last good text in error).
    const CString& NumberText() const { return displayText; }
    double Value() const { return value; }
    double Memory() const { return memory; }
    BOOL IsError() const { return error; }
    BOOL MemoryShown() const { return memory != 0; }
    int PendingOperation() const { return pendingOp; }

private:
    void Evaluate();
    // A result that is not finite is an error rather than a text.
    void FormatValue();
    void ParseDisplay();

    double value;
    double operand;
    double memory;
    CString displayText;
    int pendingOp;
    BOOL newEntry;
    BOOL error;
    BOOL afterEquals;
};

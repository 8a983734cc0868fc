#pragma once

// A printer for the length of a test: the platform's PostScript driver
// (Wine's; none elsewhere, and the printer is then not ready) with a small
// printer description of our own, writing each job into a file, made the
// default printer and removed again when the test ends.

#include <string>

class TestPrinter
{
public:
    TestPrinter();
    ~TestPrinter();
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;

    bool Ready() const { return m_bReady; }
    // What the printer has written; empty before a job.
    std::string Output() const;
    // The "%%Page:" lines of the output.
    int PageCount() const;

private:
    std::string m_strOutput;
    std::string m_strPreviousDefault;
    bool m_bReady = false;
};

/*
 * Sets up a real printer for a test and takes it away again. The constructor notes the current
 * default printer, writes the printer description, registers the driver that reads it, adds a
 * printer whose port is a file, and makes it the default; a failed step returns early and leaves
 * the printer not ready. The tests then print as usual and read the file back through Output and
 * PageCount. The destructor runs after a partial setup too, so its steps tolerate a printer that
 * was not added.
 */
#include "TestPrinter.h"

#include <windows.h>
#include <winspool.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
const char printerName[] = "Korvo Test Printer";
// Registered under this name in the driver record and named again in the printer record; the two
// must agree for the printer to find its driver.
const char driverName[] = "Wine PostScript Driver";
const char descriptionFile[] = "korvo-test.ppd";

// One A4 page size at 300 dpi is all the driver needs.
const char description[] = "*PPD-Adobe: \"4.3\"\n"
                           "*FormatVersion: \"4.3\"\n"
                           "*FileVersion: \"1.0\"\n"
                           "*LanguageVersion: English\n"
                           "*LanguageEncoding: ISOLatin1\n"
                           "*PCFileName: \"KORVO.PPD\"\n"
                           "*Manufacturer: \"Korvo\"\n"
                           "*Product: \"(Korvo Test)\"\n"
                           "*ModelName: \"Korvo Test Printer\"\n"
                           "*ShortNickName: \"Korvo Test Printer\"\n"
                           "*NickName: \"Korvo Test Printer\"\n"
                           "*PSVersion: \"(3010.000) 0\"\n"
                           "*LanguageLevel: \"3\"\n"
                           "*ColorDevice: True\n"
                           "*DefaultColorSpace: RGB\n"
                           "*DefaultResolution: 300dpi\n"
                           "*OpenUI *PageSize/Media Size: PickOne\n"
                           "*DefaultPageSize: A4\n"
                           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                           "*CloseUI: *PageSize\n"
                           "*DefaultImageableArea: A4\n"
                           "*ImageableArea A4/A4: \"18 18 577 824\"\n"
                           "*DefaultPaperDimension: A4\n"
                           "*PaperDimension A4/A4: \"595 842\"\n"
                           "*DefaultFont: Courier\n"
                           "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";

// Puts the description into the system's driver directory, where the driver record later refers to
// it by its bare file name. It must therefore run before AddPrinterDriverA.
bool WriteDescription()
{
    char szFolder[MAX_PATH] = "";
    DWORD cbNeeded = 0;
    if (!::GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(szFolder), sizeof(szFolder),
                                      &cbNeeded))
        return false;
    std::ofstream file(std::string(szFolder) + "\\" + descriptionFile, std::ios::binary);
    file << description;
    // The stream state covers a failed open as well as a failed write.
    return static_cast<bool>(file);
}

bool DeletePrinterNamed(const char* pszName)
{
    HANDLE hPrinter = nullptr;
    if (!::OpenPrinterA(const_cast<LPSTR>(pszName), &hPrinter, nullptr))
        return false;
    const bool bDeleted = ::DeletePrinter(hPrinter) != FALSE;
    ::ClosePrinter(hPrinter);
    return bDeleted;
}
} // namespace

TestPrinter::TestPrinter()
{
    char szDefault[256] = "";
    DWORD cchDefault = sizeof(szDefault);
    // Read before the default is changed below. With no default printer the call fails, the member
    // stays empty and the destructor restores nothing.
    if (::GetDefaultPrinterA(szDefault, &cchDefault))
        m_strPreviousDefault = szDefault;
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(sizeof(szTemp), szTemp);
    // The path is fixed, so output left by an earlier run is deleted next; otherwise Output and
    // PageCount would include it.
    m_strOutput = std::string(szTemp) + "korvo-test-printer.ps";
    ::DeleteFileA(m_strOutput.c_str());
    if (!WriteDescription())
        return;
    DRIVER_INFO_3A driver = {};
    driver.cVersion = 3;
    driver.pName = const_cast<LPSTR>(driverName);
    driver.pDriverPath = const_cast<LPSTR>("wineps.drv");
    driver.pConfigFile = const_cast<LPSTR>("wineps.drv");
    driver.pDataFile = const_cast<LPSTR>(descriptionFile);
    if (!::AddPrinterDriverA(nullptr, 3, reinterpret_cast<LPBYTE>(&driver)))
        return;
    // A port that names a file takes the job without asking for a name.
    // Added by the wide call: under Wine the narrow one frees the strings it
    // converted to a heap other than theirs.
    const int cchPort = ::MultiByteToWideChar(CP_ACP, 0, m_strOutput.c_str(), -1, nullptr, 0);
    if (cchPort <= 0)
        return;
    std::wstring port(static_cast<size_t>(cchPort), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, m_strOutput.c_str(), -1, port.data(), cchPort);
    // sizeof counts the terminator of the array, and the 1 taken off keeps it out of the string.
    const std::wstring name(printerName, printerName + sizeof printerName - 1);
    const std::wstring driverWide(driverName, driverName + sizeof driverName - 1);
    PRINTER_INFO_2W printer = {};
    printer.pPrinterName = const_cast<LPWSTR>(name.c_str());
    printer.pPortName = port.data();
    printer.pDriverName = const_cast<LPWSTR>(driverWide.c_str());
    printer.pPrintProcessor = const_cast<LPWSTR>(L"WinPrint");
    printer.pDatatype = const_cast<LPWSTR>(L"RAW");
    HANDLE hPrinter = ::AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&printer));
    if (hPrinter == nullptr)
        return;
    ::ClosePrinter(hPrinter);
    m_bReady = ::SetDefaultPrinterA(printerName) != FALSE;
    // Opening a device context shows that the driver really loads; a printer that is merely
    // registered does not count as ready.
    HDC hDC = m_bReady ? ::CreateDCA(nullptr, printerName, nullptr, nullptr) : nullptr;
    m_bReady = hDC != nullptr;
    if (hDC != nullptr)
        ::DeleteDC(hDC);
}

TestPrinter::~TestPrinter()
{
    DeletePrinterNamed(printerName);
    // The test printer goes first, then the earlier default is put back by name.
    if (!m_strPreviousDefault.empty())
        ::SetDefaultPrinterA(m_strPreviousDefault.c_str());
    ::DeleteFileA(m_strOutput.c_str());
}

std::string TestPrinter::Output() const
{
    std::ifstream file(m_strOutput, std::ios::binary);
    std::ostringstream text;
    // If the file does not exist, nothing is inserted and the result is an empty string.
    text << file.rdbuf();
    return text.str();
}

int TestPrinter::PageCount() const
{
    const std::string text = Output();
    int nPages = 0;
    // The space in the search text matters: it keeps a "%%Pages: 2" line from being counted as a
    // page.
    for (size_t at = text.find("%%Page: "); at != std::string::npos; at = text.find("%%Page: ", at + 1))
        nPages++;
    return nPages;
}

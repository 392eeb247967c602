/*
 * Opens the spreadsheet library at run time and looks up the functions the workbook writer needs.
 * The first call of LoadXlsxLibrary runs Load, and its outcome, good or bad, is kept for the rest
 * of the process, so a failed load is not tried again.
 */
#include "export/xlsx_library.h"

#include <dlfcn.h>

namespace sonara4 {
namespace {

// LXW_SOVERSION is a string literal from the library's header, so the file opened matches the
// declarations the function types are taken from.
constexpr const char* kLibraryName = "libxlsxwriter.so." LXW_SOVERSION;

struct LoadedLibrary {
    XlsxLibrary functions;
    bool complete = false;
    std::string problem;
};

// Function is deduced from the field, which gives the cast the type declared in the header.
// missing keeps the first name that was not found.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& missing)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && missing.empty()) missing = name;
    return function != nullptr;
}

LoadedLibrary Load()
{
    LoadedLibrary loaded;
    // Kept open for the rest of the process: the functions are used whenever a workbook
    // is written.
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading dlerror clears it, so the text is fetched once and kept.
        const char* why = dlerror();
        loaded.problem = std::string("the spreadsheet library ") + kLibraryName + " is not installed" +
                         (why ? std::string(" (") + why + ")" : std::string());
        return loaded;
    }
    XlsxLibrary& f = loaded.functions;
    std::string missing;
    bool all = Resolve(handle, "workbook_new_opt", f.workbookNewOpt, missing);
    // &= does not short-circuit, so the remaining functions are looked up even after one is
    // missing.
    all &= Resolve(handle, "workbook_add_worksheet", f.workbookAddWorksheet, missing);
    all &= Resolve(handle, "workbook_add_format", f.workbookAddFormat, missing);
    all &= Resolve(handle, "workbook_close", f.workbookClose, missing);
    all &= Resolve(handle, "format_set_bold", f.formatSetBold, missing);
    all &= Resolve(handle, "format_set_num_format", f.formatSetNumFormat, missing);
    all &= Resolve(handle, "worksheet_set_column", f.worksheetSetColumn, missing);
    all &= Resolve(handle, "worksheet_write_number", f.worksheetWriteNumber, missing);
    all &= Resolve(handle, "worksheet_write_string", f.worksheetWriteString, missing);
    loaded.complete = all;
    if (!all) loaded.problem = std::string("the spreadsheet library ") + kLibraryName + " lacks " + missing;
    return loaded;
}

}  // namespace

const XlsxLibrary* LoadXlsxLibrary(std::string& problem)
{
    // Initialised once even when threads race here; being static, it also keeps the returned
    // pointer valid.
    static const LoadedLibrary loaded = Load();
    // Overwritten on each call, and empty after a successful load.
    problem = loaded.problem;
    return loaded.complete ? &loaded.functions : nullptr;
}

}  // namespace sonara4

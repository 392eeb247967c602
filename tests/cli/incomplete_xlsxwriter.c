/* A shared library named libxlsxwriter.so.4 that has none of the spreadsheet library's
   functions, for the export test of an incomplete library. */
int incomplete_xlsxwriter_marker(void);

int incomplete_xlsxwriter_marker(void)
{
    return 4;
}

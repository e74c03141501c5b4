// The general ledger's files. Included by files.h only.

namespace zam {

// G/L accounts.
DATA_FILE(GENACTHD, "Genfiles");
namespace GEN {
RECORD_OF(GENACTHD);
STRING(GENCODE, 4);  // account number
STRING(GENDESC, 30);
STRING(BALTYPE, 1);  // "C" credit, else debit
STRING(ACTTYPE, 2);  // "PS" posting, else control
STRING(COLNUMB, 1);  // statement column, "1" to "5"
STRING(OTHINFO, 2);  // profit center
GROUP(SORTCODE, 11);
STRING(PLSCODE, 5);  // category
STRING(SUBSORT, 6);  // 10 x the sort number within the category, plus 9 for "no detail"
REAL(CURRBAL);
KEY(KEY1, unique | optional, GENCODE);
KEY(KEY2, duplicates, GENDESC);
KEY(KEY3, duplicates, PLSCODE, SUBSORT);
KEY(KEY4, duplicates | optional, OTHINFO, GENCODE);
}  // namespace GEN

}  // namespace zam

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

// Categories: the lines of the financial statements.
DATA_FILE(GENPLSHD, "Genfiles");
namespace GPL {
RECORD_OF(GENPLSHD);
GROUP(SORTCODE, 5);
STRING(STMCODE, 1);  // "1" balance sheet, "2" profit and loss
STRING(STMLEV1, 1);  // one digit for each level
STRING(STMLEV2, 1);
STRING(STMLEV3, 1);
STRING(STMLEV4, 1);
STRING(PLSDESC, 30);
STRING(COLNUMB, 1);  // statement column, "1" to "5"
STRING(BALTYPE, 1);  // "D" debit, "C" credit
STRING(ACTTYPE, 2);  // account type
KEY(KEY1, unique | optional, SORTCODE);
}  // namespace GPL

// Account types.
DATA_FILE(GENTYPHD, "Genfiles");
namespace GLT {
RECORD_OF(GENTYPHD);
STRING(TYPCODE, 2);
STRING(TYPDESC, 30);
KEY(KEY1, unique | optional, TYPCODE);
}  // namespace GLT

// Profit centers.
DATA_FILE(GENPROHD, "Genfiles");
namespace GPR {
RECORD_OF(GENPROHD);
STRING(PROCODE, 2);
STRING(PRODESC, 30);
KEY(KEY1, unique, PROCODE);
}  // namespace GPR

// Journal source codes.
DATA_FILE(GENSRCHD, "Genfiles");
namespace SRC {
RECORD_OF(GENSRCHD);
STRING(SRCCODE, 3);
STRING(SRCDESC, 25);
STRING(JRNCODE, 3);  // journal: "SLS", "PCH", "CRE", "CDI", "GEN" or "PRL"
KEY(KEY1, unique, SRCCODE);
}  // namespace SRC

// The batch: journal lines being entered.
DATA_FILE(GENTRXWK, "Genfiles");
namespace GTW {
RECORD_OF(GENTRXWK);
STRING(GENCODE, 4);
LONG(TRXDATE);
REAL(DBTAMNT);
REAL(CRDAMNT);
STRING(TRXDESC, 20);
STRING(TRXSRCE, 3);  // source code
STRING(TRXBTCH, 6);  // batch number
STRING(TRXSTAT, 1);
STRING(TRXREFE, 20);  // reference
STRING(TRXPERI, 2);   // fiscal period
STRING(TRXYEAR, 2);
LONG(RECNUMB);  // entry number
LONG(PSTCHCK);  // posting check
KEY(KEY1, duplicates, RECNUMB);
KEY(KEY2, duplicates, GENCODE, RECNUMB);
KEY(KEY3, duplicates, TRXREFE);
}  // namespace GTW

// Posted transactions.
DATA_FILE(GENTRXDT, "Genfiles");
namespace GTR {
RECORD_OF(GENTRXDT);
STRING(GENCODE, 4);
LONG(TRXDATE);
REAL(DBTAMNT);
REAL(CRDAMNT);
STRING(TRXDESC, 20);
STRING(TRXSRCE, 3);  // source code
STRING(TRXBTCH, 6);  // batch number
STRING(TRXSTAT, 1);
STRING(TRXREFE, 20);  // reference
STRING(TRXPERI, 2);   // fiscal period
STRING(TRXYEAR, 2);
LONG(RECNUMB);  // entry number
KEY(KEY1, duplicates, GENCODE, TRXYEAR, TRXPERI, TRXDATE, RECNUMB);
KEY(KEY2, duplicates, TRXBTCH, RECNUMB);
KEY(KEY3, duplicates, TRXREFE, GENCODE);
}  // namespace GTR

// A work file of transactions.
DATA_FILE(GENRECWK, "Genfiles");
namespace GRE {
RECORD_OF(GENRECWK);
STRING(GENCODE, 4);
LONG(TRXDATE);
REAL(DBTAMNT);
REAL(CRDAMNT);
STRING(TRXDESC, 20);
STRING(TRXSRCE, 3);  // source code
STRING(TRXBTCH, 6);  // batch number
STRING(TRXSTAT, 1);
STRING(TRXREFE, 20);  // reference
STRING(TRXPERI, 2);   // fiscal period
STRING(TRXYEAR, 2);
LONG(RECNUMB);  // entry number
KEY(KEY1, duplicates, RECNUMB);
KEY(KEY2, duplicates, GENCODE, RECNUMB);
KEY(KEY3, duplicates, TRXREFE);
}  // namespace GRE

// Each account's totals per period.
DATA_FILE(GENSUMCY, "Genfiles");
namespace GCY {
RECORD_OF(GENSUMCY);
STRING(GENCODE, 4);
STRING(PERNUMB, 2);
STRING(PERYEAR, 2);
LONG(PERDATE);
REAL(DBTAMNT);
REAL(CRDAMNT);
STRING(CURSTAT, 1);
LONG(CLSDATE);  // closing date
REAL(BALAMNT);
KEY(KEY1, unique, GENCODE, PERYEAR, PERNUMB);
}  // namespace GCY

// G/L settings: one record.
DATA_FILE(GENSTDHD, "Genfiles");
namespace GST {
RECORD_OF(GENSTDHD);
STRING(CURPERI, 2);  // current period
STRING(CURYEAR, 2);
STRING(CURBTCH, 6);  // current batch number
STRING(PERIODS, 25);
STRING(PERNAME, 38);  // period names
BYTE(PEROFST);        // period offset
LONG(PSTDATE);
}  // namespace GST

}  // namespace zam

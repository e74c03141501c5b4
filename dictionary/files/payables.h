// The files of accounts payable. Included by files.h only.

namespace zam {

// Vendors.
DATA_FILE(PAYVENHD, "Payfiles", Creation::with_data_set);
namespace VEN {
RECORD_OF(PAYVENHD);
STRING(VENCODE, 6);
STRING(VENNAME, 30);
STRING(VENADD1, 30);
STRING(VENADD2, 30);
STRING(VENCITY, 30);  // city, state and ZIP
STRING(VENPHON, 20);
STRING(FAXPHON, 20);
REAL(MNORDER);  // minimum order
REAL(CUR_BAL);
STRING(CURSTAT, 1);
LONG(FSTDATE);
STRING(VENTERM, 2);
STRING(VENTYPE, 1);
STRING(VENALPH, 6);  // alphabetic sort code
REAL(CRLIMIT);
STRING(VENCONT, 30);  // contact
STRING(GENCODE, 4);
REAL(CURRDUE);
SHORT(DUEDAYS);
REAL(DSCPERC);
STRING(ACTNUMB, 20);  // our account number with the vendor
KEY(KEY1, unique, VENCODE);
KEY(KEY2, duplicates | optional, VENNAME);
KEY(KEY3, duplicates, GENCODE);
KEY(KEY4, unique | optional, VENTYPE, VENCODE);
}  // namespace VEN

// Vendor types.
DATA_FILE(PAYVTYHD, "Payfiles");
namespace VTY {
RECORD_OF(PAYVTYHD);
STRING(VENTYPE, 1);
STRING(TYPDESC, 20);
KEY(KEY1, unique | optional, VENTYPE);
}  // namespace VTY

// Vendor remarks.
DATA_FILE(PAYVENRE, "Payfiles", Creation::with_data_set);
namespace VRE {
RECORD_OF(PAYVENRE);
STRING(VENCODE, 6);
STRING(REMTYPE, 3);
LONG(LSTDATE);  // date of the remark
STRING(REMDESC, 35);
MEMO(REMDATA, 700);
KEY(KEY1, duplicates | optional, VENCODE, REMTYPE);
}  // namespace VRE

// Remark types.
DATA_FILE(PAYRTYHD, "Payfiles");
namespace PTY {
RECORD_OF(PAYRTYHD);
STRING(REMTYPE, 3);
STRING(REMDESC, 30);
KEY(KEY1, unique | optional, REMTYPE);
}  // namespace PTY

// Invoices being entered.
DATA_FILE(PAYTRXWK, "Payfiles");
namespace PTW {
RECORD_OF(PAYTRXWK);
STRING(VENCODE, 6);
STRING(TRXNUMB, 12);
LONG(TRXDATE);
LONG(DUEDATE);
REAL(DSCAMNT);  // discount
STRING(TRXDESC, 35);
REAL(TRXAMNT);
STRING(GENCODE, 4);
STRING(CURSTAT, 1);
LONG(RECNUMB);  // entry number
KEY(KEY1, unique | optional, RECNUMB);
KEY(KEY2, duplicates | optional, VENCODE, TRXNUMB);
KEY(KEY3, duplicates | optional, GENCODE);
KEY(KEY4, duplicates | optional, TRXNUMB, VENCODE);
}  // namespace PTW

// Their distribution lines.
DATA_FILE(PAYGAPWK, "Payfiles");
namespace GAW {
RECORD_OF(PAYGAPWK);
LONG(RECNUMB);  // the invoice's entry number
STRING(APLLINE, 2);
REAL(APLAMNT);
STRING(GENCODE, 4);
STRING(JOBCODE, 6);
KEY(KEY1, unique, RECNUMB, APLLINE);
}  // namespace GAW

// Payments being entered.
DATA_FILE(PAYPMTWK, "Payfiles");
namespace PMP {
RECORD_OF(PAYPMTWK);
STRING(VENCODE, 6);
STRING(TRXTYPE, 3);
STRING(TRXDESC, 25);
LONG(TRXDATE);
STRING(TRXNUMB, 12);
REAL(TRXAMNT);
REAL(DSCAMNT);  // discount
REAL(PSTAMNT);  // posted amount
STRING(CURSTAT, 1);
LONG(DUEDATE);
STRING(GENCODE, 4);
STRING(PSTSTAT, 1);
STRING(PSTTYPE, 1);
STRING(CKBNUMB, 1);  // checkbook
LONG(RECNUMB);       // entry number
LONG(PSTNUMB);       // posting number
KEY(KEY1, duplicates | optional, RECNUMB);
KEY(KEY2, duplicates | optional, VENCODE, TRXNUMB);
}  // namespace PMP

// Applications of credits to debits being entered.
DATA_FILE(PAYPAPWK, "Payfiles");
namespace PAP {
RECORD_OF(PAYPAPWK);
STRING(VENCODE, 6);
STRING(CRENUMB, 12);  // credit transaction
STRING(DEBNUMB, 12);  // debit transaction
REAL(APLAMNT);
REAL(DSCAMNT);  // discount
LONG(APLDATE);
LONG(APLTIME);
STRING(CURSTAT, 1);
LONG(RECNUMB);  // entry number
KEY(KEY1, duplicates | optional, VENCODE, RECNUMB, DEBNUMB);
}  // namespace PAP

// Posted transactions.
DATA_FILE(PAYTRXDT, "Payfiles", Creation::with_data_set);
namespace PTR {
RECORD_OF(PAYTRXDT);
STRING(VENCODE, 6);
STRING(TRXNUMB, 12);
STRING(TRXTYPE, 3);
LONG(TRXDATE);
LONG(DUEDATE);
REAL(DSCAMNT);  // discount
STRING(TRXDESC, 35);
REAL(TRXAMNT);
REAL(PSTAMNT);  // posted amount
STRING(PSTSTAT, 1);
STRING(PSTTYPE, 1);
STRING(CURSTAT, 1);
KEY(KEY1, unique | optional, VENCODE, TRXNUMB);
KEY(KEY2, duplicates | optional, VENCODE, TRXDATE);
KEY(KEY3, duplicates | optional, VENCODE, PSTSTAT, PSTTYPE, TRXNUMB);
}  // namespace PTR

// Posted distribution lines.
DATA_FILE(PAYGAPDT, "Payfiles");
namespace GAD {
RECORD_OF(PAYGAPDT);
STRING(VENCODE, 6);
STRING(TRXNUMB, 12);
STRING(APLLINE, 2);
REAL(APLAMNT);
STRING(GENCODE, 4);
STRING(JOBCODE, 6);
KEY(KEY1, unique, VENCODE, TRXNUMB, APLLINE);
}  // namespace GAD

// Posted applications of credits to debits.
DATA_FILE(PAYPAPDT, "Payfiles");
namespace PAD {
RECORD_OF(PAYPAPDT);
STRING(VENCODE, 6);
STRING(CRENUMB, 12);  // credit transaction
STRING(DEBNUMB, 12);  // debit transaction
REAL(APLAMNT);
LONG(APLDATE);
LONG(APLTIME);
STRING(CURSTAT, 1);
KEY(KEY1, duplicates | optional, VENCODE, CRENUMB, DEBNUMB);
KEY(KEY2, duplicates | optional, VENCODE, DEBNUMB, CRENUMB);
}  // namespace PAD

// The G/L accounts of A/P: one record.
DATA_FILE(PAYGENST, "Payfiles");
namespace PGS {
RECORD_OF(PAYGENST);
STRING(PCHACCT, 4);  // purchases
STRING(CSHACCT, 4);  // cash
STRING(PAYACCT, 4);  // payables
STRING(DSCACCT, 4);  // discounts
STRING(SHPACCT, 4);  // shipping
STRING(INVACCT, 4);  // inventory
STRING(COGACCT, 4);  // cost of goods
STRING(DETPOST, 1);  // post details
STRING(INVPOST, 1);  // post invoices
STRING(CDIPOST, 1);  // post disbursements
}  // namespace PGS

}  // namespace zam

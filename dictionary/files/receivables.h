// The files of accounts receivable. Included by files.h only.

namespace zam {

// Bill-to accounts.
DATA_FILE(RECBILHD, "Recfiles");
namespace BIL {
RECORD_OF(RECBILHD);
STRING(BILCODE, 6);
STRING(CUSNAME, 35);
STRING(CUSADD1, 35);
STRING(CUSADD2, 35);
STRING(CUSADD3, 35);
STRING(CUSADD4, 35);
STRING(CUSADD5, 35);
STRING(CUSREFE, 25);  // reference
STRING(CUSPHON, 25);
STRING(FAXPHON, 25);
GROUP(CUSCONT, 35);  // contact
STRING(LSTNAME, 20);
STRING(FSTNAME, 15);
LONG(FSTDATE);
STRING(CURSTAT, 1);
REAL(FIN_CHG);       // finance charge
STRING(STPRINT, 1);  // print statements
STRING(PMTTERM, 2);  // payment terms code
REAL(CRLIMIT);
REAL(CUR_BAL);
LONG(LSTDATE);
STRING(REMARKS, 35);
STRING(GRPCODE, 6);
KEY(KEY1, unique, BILCODE);
KEY(KEY2, duplicates, CUSNAME, BILCODE);
KEY(KEY3, duplicates, LSTNAME, FSTNAME, BILCODE);
KEY(KEY4, duplicates, GRPCODE, BILCODE);
}  // namespace BIL

// Customers: the ship-to addresses, each of one bill-to account.
DATA_FILE(RECCUSHD, "Recfiles");
namespace CUS {
RECORD_OF(RECCUSHD);
STRING(CUSCODE, 6);
STRING(CUSNAME, 35);
STRING(CUSADD1, 35);
STRING(CUSADD2, 35);
STRING(CUSADD3, 35);
STRING(CUSADD4, 35);
STRING(CUSADD5, 35);
STRING(CUSREFE, 25);  // reference
STRING(CUSPHON, 25);
STRING(FAXPHON, 25);
GROUP(CUSCONT, 35);  // contact
STRING(LSTNAME, 20);
STRING(FSTNAME, 15);
LONG(FSTDATE);
STRING(CURSTAT, 1);  // "D" takes no orders
STRING(TAXEXMT, 1);  // tax code of a new order
STRING(TAXNUMB, 20);
STRING(BILCODE, 6);
STRING(SHPTYPE, 2);  // ship-via code
STRING(ACTTYPE, 1);
REAL(CUR_BAL);
LONG(LSTDATE);
STRING(REMARKS, 35);
STRING(REPCODE, 4);  // sales rep
STRING(TERCODE, 4);  // territory
STRING(LNGCODE, 2);  // language ("other") code
SHORT(LABCOUN);      // label count
STRING(UPSZONE, 3);  // shipping zone
STRING(SHPSTAT, 2);  // ship-to state
STRING(ZIPCODE, 10);
STRING(CUSTERM, 2);
REAL(HNDRATE);  // handling rate
REAL(DSCPERC);
GROUP(CUSFLAGS, 5);
STRING(SHPCHRG, 1);
STRING(SHPZONE, 1);
STRING(INVFORM, 1);
STRING(BILTYPE, 1);
STRING(DROSHIP, 1);  // drop shipment
GROUP(BILFLAGS, 5);
STRING(BILPERI, 1);  // billing period
STRING(BILRPTS, 1);
STRING(BILINVS, 1);
STRING(BILPAR1, 1);
STRING(BILPAR2, 1);
KEY(KEY1, unique, CUSCODE);
KEY(KEY2, duplicates, BILCODE, CUSCODE);
KEY(KEY3, duplicates, CUSNAME, CUSCODE);
KEY(KEY4, duplicates, LSTNAME, FSTNAME, CUSCODE);
}  // namespace CUS

// Customer remarks: at most one of each type for a customer.
DATA_FILE(RECCUSRE, "Recfiles");
namespace CRE {
RECORD_OF(RECCUSRE);
STRING(CUSCODE, 6);
STRING(REMTYPE, 3);
LONG(LSTDATE);  // date of the remark
STRING(REMDESC, 35);
MEMO(REMDATA, 700);
KEY(KEY1, unique | optional, CUSCODE, REMTYPE);
}  // namespace CRE

// Remark types.
DATA_FILE(RECRTYHD, "Recfiles");
namespace RTY {
RECORD_OF(RECRTYHD);
STRING(REMTYPE, 3);
STRING(REMDESC, 30);
KEY(KEY1, unique, REMTYPE);
}  // namespace RTY

// Sales reps.
DATA_FILE(RECREPHD, "Recfiles");
namespace REP {
RECORD_OF(RECREPHD);
STRING(REPCODE, 4);
STRING(REPNAME, 30);
STRING(REPALPH, 6);  // alphabetic sort code
BYTE(COMRATE);       // commission percent
KEY(KEY1, unique | optional, REPCODE);
KEY(KEY2, duplicates | optional, REPALPH);
}  // namespace REP

// Territories.
DATA_FILE(RECTERHD, "Recfiles");
namespace TER {
RECORD_OF(RECTERHD);
STRING(TERCODE, 4);
STRING(TERDESC, 30);
STRING(LNGCODE, 2);  // language code
KEY(KEY1, unique, TERCODE);
}  // namespace TER

// Ship-via codes.
DATA_FILE(RECSVCHD, "Recfiles");
namespace SVC {
RECORD_OF(RECSVCHD);
STRING(SHPCODE, 2);
STRING(SHPDESC, 20);
KEY(KEY1, unique, SHPCODE);
}  // namespace SVC

// Payment terms.
DATA_FILE(RECTERMS, "Recfiles");
namespace TRM {
RECORD_OF(RECTERMS);
STRING(TRMCODE, 2);
STRING(TRMDESC, 15);
STRING(CODCHCK, 1);   // COD switch
STRING(CSHCHCK, 1);   // cash switch
STRING(SPCINST, 20);  // special instructions
KEY(KEY1, unique, TRMCODE);
}  // namespace TRM

// Language codes, shown as "Other Codes".
DATA_FILE(INVLNGHD, "Recfiles");
namespace ILN {
RECORD_OF(INVLNGHD);
STRING(LNGCODE, 2);
STRING(LNGDESC, 30);
KEY(KEY1, unique, LNGCODE);
}  // namespace ILN

// Shipping zones, by ranges of ZIP prefixes.
DATA_FILE(RECZONHD, "Recfiles");
namespace ZON {
RECORD_OF(RECZONHD);
LONG(LOWPRFX);
LONG(HIGPRFX);
STRING(UPSZONE, 1);
KEY(KEY1, unique, LOWPRFX);
KEY(KEY2, unique | optional, HIGPRFX);
}  // namespace ZON

// Codes by field type.
DATA_FILE(RECFTYHD, "Recfiles");
namespace FTY {
RECORD_OF(RECFTYHD);
STRING(FLDTYPE, 1);
STRING(TYPCODE, 1);
STRING(TYPDESC, 20);
REAL(TYPAMNT);
KEY(KEY1, unique | optional, FLDTYPE, TYPCODE);
}  // namespace FTY

// Invoices being entered.
DATA_FILE(RECTRXWK, "Ckbfiles");
namespace RTW {
RECORD_OF(RECTRXWK);
STRING(CUSCODE, 6);
STRING(BILCODE, 6);
STRING(TRXTYPE, 3);
STRING(TRXDESC, 25);
LONG(TRXDATE);
STRING(TRXNUMB, 12);  // invoice number
REAL(TRXAMNT);
REAL(PSTAMNT);  // posted amount
STRING(CURSTAT, 1);
LONG(DUEDATE);
STRING(GENCODE, 4);  // G/L account of the first distribution line
STRING(PSTSTAT, 1);
STRING(PSTTYPE, 1);
LONG(RECNUMB);  // entry number
KEY(KEY1, unique | optional, RECNUMB);
KEY(KEY2, unique | optional, BILCODE, TRXNUMB);
}  // namespace RTW

// Their distribution lines, which spread an invoice over G/L accounts and jobs.
DATA_FILE(RECGAPWK, "Recfiles");
namespace RAP {
RECORD_OF(RECGAPWK);
LONG(RECNUMB);       // the invoice's entry number
STRING(APLLINE, 2);  // line number, right-aligned
REAL(APLAMNT);
STRING(GENCODE, 4);
STRING(JOBCODE, 6);
KEY(KEY1, unique, RECNUMB, APLLINE);
}  // namespace RAP

// Cash receipts being entered.
DATA_FILE(RECPMTWK, "Recfiles");
namespace PMT {
RECORD_OF(RECPMTWK);
STRING(CUSCODE, 6);
STRING(BILCODE, 6);
STRING(TRXTYPE, 3);
STRING(TRXDESC, 25);
LONG(TRXDATE);
STRING(TRXNUMB, 12);  // check number
REAL(TRXAMNT);
REAL(PSTAMNT);  // posted amount
STRING(CURSTAT, 1);
LONG(DUEDATE);
STRING(GENCODE, 4);
STRING(PSTSTAT, 1);
STRING(PSTTYPE, 1);
STRING(CKBNUMB, 1);  // checkbook
LONG(RECNUMB);       // entry number
LONG(PSTNUMB);       // posting number
KEY(KEY1, duplicates, RECNUMB);
KEY(KEY2, duplicates, BILCODE, TRXNUMB);
KEY(KEY3, duplicates, CKBNUMB, RECNUMB);
}  // namespace PMT

// Posted transactions.
DATA_FILE(RECTRXDT, "Recfiles");
namespace RTR {
RECORD_OF(RECTRXDT);
STRING(CUSCODE, 6);
STRING(BILCODE, 6);
STRING(TRXTYPE, 3);
STRING(TRXDESC, 25);
LONG(TRXDATE);
STRING(TRXNUMB, 12);
REAL(TRXAMNT);
REAL(PSTAMNT);  // posted against it; the rest is due
STRING(CURSTAT, 1);
LONG(DUEDATE);
STRING(GENCODE, 4);
STRING(PSTSTAT, 1);
STRING(PSTTYPE, 1);
KEY(KEY1, unique, BILCODE, TRXNUMB);
KEY(KEY2, duplicates, BILCODE, TRXDATE);
KEY(KEY3, duplicates, BILCODE, PSTSTAT, PSTTYPE, TRXNUMB);
}  // namespace RTR

// Posted distribution lines.
DATA_FILE(RECGAPDT, "Recfiles");
namespace GAP {
RECORD_OF(RECGAPDT);
STRING(BILCODE, 6);
STRING(TRXNUMB, 12);
STRING(APLLINE, 2);
REAL(APLAMNT);
STRING(GENCODE, 4);
STRING(JOBCODE, 6);
KEY(KEY1, unique | optional, BILCODE, TRXNUMB, APLLINE);
}  // namespace GAP

// Posted applications of credits to debits.
DATA_FILE(RECRAPDT, "Recfiles");
namespace RAD {
RECORD_OF(RECRAPDT);
STRING(BILCODE, 6);
STRING(CRENUMB, 12);  // credit transaction
STRING(DEBNUMB, 12);  // debit transaction
REAL(APLAMNT);
LONG(APLDATE);
LONG(APLTIME);
STRING(CURSTAT, 1);
KEY(KEY1, duplicates, BILCODE, CRENUMB, DEBNUMB);
KEY(KEY2, duplicates, BILCODE, DEBNUMB, CRENUMB);
}  // namespace RAD

// A/R settings: one record.
DATA_FILE(RECSTDHD, "Recfiles");
namespace SST {
RECORD_OF(RECSTDHD);
REAL(SLSNUMB);       // next order number
STRING(INVAUTO, 1);  // number invoices automatically, "Y" or "N"
REAL(INVNUMB);       // next invoice number
STRING(CUSAUTO, 1);  // number customers automatically, "Y" or "N"
LONG(CUSCODE);       // next customer number
REAL(CODAMNT);       // COD charge
REAL(HNDAMNT);       // handling charge
STRING(CUSFORM, 1);
STRING(STMFORM, 1);  // statement form
REAL(TAXRATE);       // sales tax percent
STRING(INVPRNT, 1);
STRING(CODPRNT, 1);
STRING(CMPNAME, 60);  // the company's name and address, as printed on orders
STRING(CMPADD1, 60);
STRING(CMPADD2, 60);
STRING(CMPADD3, 60);
}  // namespace SST

// The G/L accounts of A/R: one record.
DATA_FILE(RECGENST, "RECFILES");
namespace RGS {
RECORD_OF(RECGENST);
STRING(RECACCT, 4);  // receivables
STRING(CSHACCT, 4);  // cash
STRING(DSCACCT, 4);  // discounts
STRING(INVACCT, 4);  // inventory
STRING(CSTACCT, 4);  // cost
STRING(SLSACCT, 4);  // sales
STRING(TAXACCT, 4);  // sales tax
STRING(SHPACCT, 4);  // shipping charges
STRING(MSCACCT, 4);  // other charges
STRING(DETPOST, 1);  // post details
STRING(INVPOST, 1);  // post invoices
STRING(CREPOST, 1);  // post credits
}  // namespace RGS

}  // namespace zam

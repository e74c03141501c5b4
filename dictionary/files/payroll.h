// The payroll files. Included by files.h only.

namespace zam {

// Employees.
DATA_FILE(PRLEMPHD, "Prlfiles");
namespace EMP {
RECORD_OF(PRLEMPHD);
STRING(EMPCODE, 6);
STRING(EMPNAME, 30);
STRING(EMPADDR, 30);
STRING(EMPCITY, 30);  // city, state and ZIP
STRING(HOMPHON, 12);
STRING(SOCNUMB, 11);  // social security number
LONG(HIRDATE);
LONG(TRMDATE);  // date terminated
LONG(BIRDATE);
BYTE(FEDDEDU);       // number of deductions for federal tax
STRING(MARSTAT, 1);  // "1" single, "2" married
REAL(PAYRATE);
STRING(PAYTYPE, 1);  // the rate is per "H" hour, "W" week, "M" month or "S" semi-month
REAL(OVRPERC);       // overtime percent
STRING(EMPTYPE, 1);
STRING(PAYPERI, 1);  // paid "D" daily, "W" weekly, "B" bi-weekly, "S" semi-monthly or "M" monthly
REAL(COMRATE);       // commission rate
KEY(KEY1, unique | optional, EMPCODE);
KEY(KEY2, duplicates | optional, EMPNAME);
}  // namespace EMP

// Deduction codes.
DATA_FILE(PRLDEDHD, "Prlfiles");
namespace PDH {
RECORD_OF(PRLDEDHD);
STRING(DEDCODE, 3);
STRING(DEDDESC, 25);
STRING(DEDTYPE, 1);
REAL(DEDAMNT);
STRING(FILSTAT, 8);  // the filing statuses available
STRING(GENCODE, 4);
KEY(KEY1, unique | optional, DEDCODE);
}  // namespace PDH

// Each employee's deductions.
DATA_FILE(PRLDEDDT, "Prlfiles");
namespace PDD {
RECORD_OF(PRLDEDDT);
STRING(DEDCODE, 3);
STRING(EMPCODE, 6);
REAL(DEDAMNT);
STRING(FILSTAT, 1);  // filing status
BYTE(FEDDEDU);       // number of deductions for tax
REAL(ESTINCM);       // estimated annual income
KEY(KEY1, unique | optional, EMPCODE, DEDCODE);
}  // namespace PDD

// Payroll entries being prepared.
DATA_FILE(PRLHSTWK, "Prlfiles", Creation::with_data_set);
namespace PWH {
RECORD_OF(PRLHSTWK);
STRING(EMPCODE, 6);
LONG(TRXDATE);  // check date
REAL(TRXAMNT);  // net pay
REAL(HRSWORK);
REAL(GRSSPAY);
LONG(FSTDATE);  // first day of the period
LONG(PERDATE);  // last day of the period
STRING(PAYTYPE, 1);
REAL(PAYRATE);
STRING(PAYPERI, 1);
STRING(MARSTAT, 1);
BYTE(FEDDEDU);
STRING(TRXNUMB, 6);  // check number
STRING(CKBNUMB, 1);  // checkbook
LONG(RECNUMB);       // entry number
STRING(CURSTAT, 1);
KEY(KEY1, unique | optional, EMPCODE, TRXDATE);
KEY(KEY2, unique | optional, RECNUMB);
KEY(KEY3, unique | optional, TRXNUMB, RECNUMB);
}  // namespace PWH

// Their pay-hour lines.
DATA_FILE(PRLHSTWT, "Prlfiles", Creation::with_data_set);
namespace WRK {
RECORD_OF(PRLHSTWT);
STRING(EMPCODE, 6);
LONG(TRXDATE);  // check date
STRING(JOBCODE, 6);
LONG(WRKDATE);
LONG(STRTIME);  // start time
LONG(ENDTIME);
REAL(WRKHOUR);
STRING(PAYTYPE, 1);
REAL(PAYRATE);
STRING(EMPTYPE, 1);
STRING(WRKCODE, 3);  // type of work
SHORT(WRKWEEK);
LONG(RECNUMB);  // entry number
STRING(GENCODE, 4);
KEY(KEY1, duplicates | optional, RECNUMB, WRKDATE, STRTIME);
}  // namespace WRK

// Their deduction lines.
DATA_FILE(PRLHSTWD, "Prlfiles", Creation::with_data_set);
namespace PWD {
RECORD_OF(PRLHSTWD);
STRING(DEDCODE, 3);
STRING(DEDTYPE, 1);
STRING(EMPCODE, 6);
REAL(DEDAMNT);
LONG(TRXDATE);       // check date
STRING(FILSTAT, 1);  // filing status
BYTE(FEDDEDU);
REAL(ESTINCM);  // estimated annual income
REAL(YTDAMNT);
LONG(RECNUMB);  // entry number
KEY(KEY1, unique | optional, RECNUMB, DEDCODE);
}  // namespace PWD

// Posted checks.
DATA_FILE(PRLHSTHD, "Prlfiles", Creation::with_data_set);
namespace PHH {
RECORD_OF(PRLHSTHD);
STRING(EMPCODE, 6);
LONG(TRXDATE);  // check date
REAL(TRXAMNT);  // net pay
REAL(HRSWORK);
REAL(GRSSPAY);
LONG(FSTDATE);  // first day of the period
LONG(PERDATE);  // last day of the period
STRING(PAYTYPE, 1);
REAL(PAYRATE);
STRING(PAYPERI, 1);
STRING(MARSTAT, 1);
BYTE(FEDDEDU);
STRING(TRXNUMB, 6);  // check number
STRING(CKBNUMB, 1);  // checkbook
LONG(RECNUMB);       // entry number
STRING(CURSTAT, 1);
KEY(KEY1, unique | optional, EMPCODE, TRXDATE);
KEY(KEY2, unique | optional, RECNUMB);
}  // namespace PHH

// Their pay-hour lines.
DATA_FILE(PRLHSTTM, "Prlfiles");
namespace PHT {
RECORD_OF(PRLHSTTM);
STRING(EMPCODE, 6);
LONG(TRXDATE);  // check date
STRING(JOBCODE, 6);
LONG(WRKDATE);
LONG(STRTIME);  // start time
LONG(ENDTIME);
REAL(WRKHOUR);
STRING(PAYTYPE, 1);
REAL(PAYRATE);
STRING(EMPTYPE, 1);
STRING(WRKCODE, 3);  // type of work
SHORT(WRKWEEK);
LONG(RECNUMB);  // entry number
STRING(GENCODE, 4);
KEY(KEY1, duplicates | optional, RECNUMB, WRKDATE, STRTIME);
KEY(KEY2, duplicates | optional, EMPCODE, WRKDATE, STRTIME);
}  // namespace PHT

// Their deduction lines.
DATA_FILE(PRLHSTDE, "Prlfiles");
namespace PDE {
RECORD_OF(PRLHSTDE);
LONG(RECNUMB);  // entry number
LONG(PAYDATE);
STRING(DEDCODE, 3);
STRING(DEDTYPE, 1);
STRING(EMPCODE, 6);
REAL(DEDAMNT);
STRING(TRXNUMB, 6);  // check number
REAL(YTDAMNT);
KEY(KEY1, unique | optional, RECNUMB, DEDCODE);
KEY(KEY2, duplicates | optional, EMPCODE, DEDCODE, PAYDATE);
}  // namespace PDE

// Year-to-date amounts for each employee and deduction.
DATA_FILE(PRLYTDDT, "Prlfiles");
namespace YDD {
RECORD_OF(PRLYTDDT);
STRING(DEDCODE, 3);
STRING(EMPCODE, 6);
REAL(YTDAMNT);
REAL(LSTAMNT);
KEY(KEY1, unique | optional, EMPCODE, DEDCODE);
}  // namespace YDD

// The allowance table.
DATA_FILE(PRLFTAHD, "Prlfiles");
namespace FTA {
RECORD_OF(PRLFTAHD);
STRING(DEDCODE, 3);
STRING(PAYPERI, 1);
STRING(FILSTAT, 1);
REAL(INCAMNT);  // income
REAL(ALLAMNT);  // allowance
KEY(KEY1, unique | optional, DEDCODE, PAYPERI, FILSTAT, INCAMNT);
}  // namespace FTA

// The withholding table.
DATA_FILE(PRLFTXHD, "Prlfiles");
namespace FTX {
RECORD_OF(PRLFTXHD);
STRING(DEDCODE, 3);
STRING(PAYPERI, 1);
STRING(MARSTAT, 1);
REAL(ADJAMNT);  // lower bound of the bracket
REAL(TAXPERC);
REAL(TAXEXCE);  // the percent applies to the excess over this
REAL(TAXAMNT);
KEY(KEY1, unique | optional, DEDCODE, MARSTAT, PAYPERI, ADJAMNT);
}  // namespace FTX

// Liability payees.
DATA_FILE(PRLLIAHD, "Prlfiles");
namespace PLI {
RECORD_OF(PRLLIAHD);
STRING(LIACODE, 6);
STRING(LIANAME, 30);
STRING(LIAADD1, 30);
STRING(LIAADD2, 30);
STRING(LIAADD3, 30);
REAL(CURAMNT);
KEY(KEY1, unique | optional, LIACODE);
}  // namespace PLI

// Their liability lines.
DATA_FILE(PRLLIADT, "Prlfiles");
namespace LID {
RECORD_OF(PRLLIADT);
STRING(LIACODE, 6);
STRING(LIALINE, 3);
REAL(LIAAMNT);
STRING(DEDCODE, 3);
STRING(GENCODE, 4);
KEY(KEY1, unique | optional, LIACODE, LIALINE);
KEY(KEY2, duplicates | optional, DEDCODE, LIACODE, LIALINE);
}  // namespace LID

// Liability checks being prepared.
DATA_FILE(PRLLIAWK, "Prlfiles");
namespace PLW {
RECORD_OF(PRLLIAWK);
STRING(EMPCODE, 6);  // payee
LONG(TRXDATE);
REAL(TRXAMNT);
STRING(TRXNUMB, 6);  // check number
STRING(CKBNUMB, 1);  // checkbook
LONG(RECNUMB);       // entry number
STRING(CURSTAT, 1);
KEY(KEY1, unique | optional, EMPCODE);
KEY(KEY2, unique | optional, RECNUMB);
KEY(KEY3, unique | optional, descending(TRXNUMB), descending(RECNUMB));
}  // namespace PLW

// Payroll settings: one record.
DATA_FILE(PRLSTDHD, "Prlfiles");
namespace PST {
RECORD_OF(PRLSTDHD);
LONG(RECNUMB);       // entry number
STRING(EMPAUTO, 1);  // number employees automatically
LONG(EMPCODE);       // next employee number
STRING(PRLFORM, 1);
STRING(REGCODE, 4);  // G/L account for regular pay
STRING(OVRCODE, 4);  // ... overtime
STRING(SALCODE, 4);  // ... salary
STRING(COMCODE, 4);  // ... commission
STRING(CSHCODE, 4);  // ... cash
}  // namespace PST

}  // namespace zam

// The files of the checkbook and of job costing. Included by files.h only.

namespace zam {

// Checkbooks.
DATA_FILE(CHKBKSHD, "Ckbfiles");
namespace CHD {
RECORD_OF(CHKBKSHD);
STRING(CKBNAME, 30);
STRING(CKBNUMB, 1);
STRING(GENCODE, 4);
STRING(FILNAME, 10);
LONG(NXTCHCK);  // next check number
LONG(NXTDEPO);  // next deposit number
LONG(NXTADJU);  // next adjustment number
REAL(BALAMNT);
REAL(STMAMNT);  // statement amount
STRING(PSTSTAT, 1);
KEY(KEY1, duplicates | optional, CKBNUMB);
}  // namespace CHD

// A checkbook's register. Each has a table of its own, named by MEM::CKBNAME.
DATA_FILE(CHKBKSD0, "Ckbfiles", MEM::CKBNAME, "Mem:Ckbname");
namespace CDT {
RECORD_OF(CHKBKSD0);
STRING(CHKNUMB, 6);
REAL(CHKAMNT);
REAL(DEPAMNT);  // deposit
STRING(CHKDESC, 20);
LONG(CHKDATE);
REAL(BALAMNT);
STRING(CLEARED, 1);
REAL(RECNUMB);  // entry number
STRING(GENCODE, 4);
STRING(CURSTAT, 1);
STRING(CHKSRCE, 3);  // source code
STRING(TRXTYPE, 1);
KEY(KEY1, unique | optional, RECNUMB);
KEY(KEY2, unique | optional, TRXTYPE, CHKNUMB);
KEY(KEY3, duplicates, CHKDESC, CHKDATE);
KEY(KEY4, duplicates, CLEARED, TRXTYPE, CHKNUMB);
KEY(KEY5, duplicates, GENCODE, CHKDATE);
KEY(KEY6, duplicates, CURSTAT, RECNUMB);
KEY(KEY7, duplicates, CHKDATE, RECNUMB);
}  // namespace CDT

// A register's distribution lines, in the table named by MEM::APLNAME.
DATA_FILE(CHKAPLD0, "Ckbfiles", MEM::APLNAME, "Mem:Aplname");
namespace CAP {
RECORD_OF(CHKAPLD0);
REAL(RECNUMB);  // entry number in the register
STRING(APLLINE, 2);
REAL(APLAMNT);
STRING(GENCODE, 4);
STRING(JOBCODE, 6);
KEY(KEY1, unique | optional, RECNUMB, APLLINE);
}  // namespace CAP

// Standard descriptions for register entries.
DATA_FILE(CHKDSCHD, "Ckbfiles");
namespace CDS {
RECORD_OF(CHKDSCHD);
STRING(CHKDESC, 20);
STRING(GENCODE, 4);
REAL(DEFAMNT);  // default amount
KEY(KEY1, unique, CHKDESC);
}  // namespace CDS

// Bank statements.
DATA_FILE(CHKSTMHD, "Ckbfiles");
namespace CSH {
RECORD_OF(CHKSTMHD);
STRING(CKBNUMB, 1);
LONG(STMDATE);
REAL(PREAMNT);  // previous balance
REAL(CURAMNT);  // current balance
REAL(DBTAMNT);
REAL(CRDAMNT);
KEY(KEY1, unique, CKBNUMB, STMDATE);
}  // namespace CSH

// The register entries on each statement.
DATA_FILE(CHKSTMDT, "Ckbfiles");
namespace CSD {
RECORD_OF(CHKSTMDT);
STRING(CKBNUMB, 1);
LONG(STMDATE);
REAL(RECNUMB);  // entry number in the register
KEY(KEY1, unique, CKBNUMB, STMDATE, RECNUMB);
KEY(KEY2, duplicates, CKBNUMB, RECNUMB);
}  // namespace CSD

// A work file of entries to post.
DATA_FILE(CHKPSTWK, "Ckbfiles");
namespace PSW {
RECORD_OF(CHKPSTWK);
REAL(RECNUMB);  // entry number
KEY(KEY1, unique | optional, RECNUMB);
}  // namespace PSW

// A work file for reports.
DATA_FILE(CHKRPTWK, "Ckbfiles");
namespace RWK {
RECORD_OF(CHKRPTWK);
STRING(CHKNUMB, 6);
REAL(CHKAMNT);
REAL(DEPAMNT);  // deposit
STRING(CHKDESC, 20);
REAL(RECNUMB);       // entry number
STRING(GENCODE, 6);  // wider than in the other files
KEY(KEY1, duplicates | optional, GENCODE, RECNUMB);
KEY(KEY2, duplicates, GENCODE, CHKDESC, RECNUMB);
}  // namespace RWK

// Jobs.
DATA_FILE(JCSJOBHD, "Ckbfiles");
namespace JOB {
RECORD_OF(JCSJOBHD);
STRING(JOBCODE, 6);
STRING(CUSCODE, 6);
STRING(JOBNAME, 30);
STRING(CURSTAT, 1);  // "A" is a current job
LONG(FSTDATE);       // start date
LONG(ENDDATE);
REAL(TOTINCM);  // total income
REAL(TOTEXPS);  // total expenses
REAL(TOTBILL);
LONG(DUEDATE);
MEMO(JOBREMS, 1300);  // remarks
KEY(KEY1, unique, CURSTAT, JOBCODE);
KEY(KEY2, duplicates, CURSTAT, JOBNAME);
KEY(KEY3, duplicates, CUSCODE, JOBCODE);
KEY(KEY4, unique, JOBCODE);
}  // namespace JOB

// Their cost lines.
DATA_FILE(JCSJOBDT, "Ckbfiles");
namespace JDT {
RECORD_OF(JCSJOBDT);
STRING(JOBCODE, 6);
STRING(SRCREFE, 20);  // source reference
STRING(SRCCODE, 3);
STRING(SRCTYPE, 1);
LONG(CSTDATE);
REAL(CSTAMNT);
STRING(CSTDESC, 30);
KEY(KEY1, duplicates, JOBCODE, CSTDATE);
}  // namespace JDT

}  // namespace zam

// The users, their rights, the settings and the help topics. Included by files.h only.

namespace zam {

// The company's settings: one record.
DATA_FILE(SYSSTD40, "Sysfiles");
namespace SYS {
RECORD_OF(SYSSTD40);
STRING(STDTITL, 40);  // company name
LONG(VERDATE);        // version date
STRING(MENPAGE, 2);   // menu page
STRING(MENTITL, 25);  // menu title
GROUP(SYSTEMVARS, 43);
BYTE(CURUSER);
BYTE(ACCESS);         // level of the last log-in
STRING(USRNAME, 12);  // user ID of the last log-in
STRING(CURPROG, 13);
STRING(MENPROG, 13);
STRING(LOGSWCH, 1);  // share files, "Y" or "N"
STRING(PWDSWCH, 1);  // password switch
BYTE(CURPRNT);       // current printer
GROUP(MODULESW, 8);  // a "Y" or "N" for each module
STRING(RECSWCH, 1);
STRING(PAYSWCH, 1);
STRING(GENSWCH, 1);
STRING(CHKSWCH, 1);
STRING(PRLSWCH, 1);
STRING(INVSWCH, 1);
STRING(JOBSWCH, 1);
STRING(POSSWCH, 1);
GROUP(MODPATH, 180);  // file locations, two of 15 characters in each field; stored but not applied
STRING(SYSPATH, 30);
STRING(RECPATH, 30);
STRING(PAYPATH, 30);
STRING(GENPATH, 30);
STRING(CHKPATH, 30);
STRING(INVPATH, 30);
}  // namespace SYS

// Users. Two may share an ID.
DATA_FILE(SYSUSR40, "Sysfiles");
namespace USR {
RECORD_OF(SYSUSR40);
STRING(USRNAME, 10);  // user ID
STRING(FULLNAM, 30);
BINARY(PWDCODE, 20);  // one-way code of the password
BYTE(ACLEVEL);        // 0 to 9; a smaller number means more rights
STRING(MODULES, 27);  // module letters
STRING(CURPROG, 8);
LONG(CURTIME);  // check value over password code, level, modules and ID
LONG(CURDATE);  // a random number, drawn with each password
KEY(NAME, duplicates | optional, USRNAME);
}  // namespace USR

// Access levels: who may insert, delete and change in each list.
DATA_FILE(SYSCOL40, "Sysfiles");
namespace C10 {
RECORD_OF(SYSCOL40);
STRING(PRCNAME, 13);  // procedure name
STRING(PRCTYPE, 1);
STRING(PRCDESC, 30);  // its window title
STRING(USEDEFA, 1);   // use defaults
GROUP(COLORS, 8);
BYTE(COL00);
BYTE(COL01);
BYTE(COL02);
BYTE(COL03);
BYTE(COL04);
BYTE(COL05);
BYTE(COL06);
BYTE(COL07);
SHORT(ADDLEVL);  // users up to this level may insert
SHORT(DELLEVL);  // ... delete
SHORT(EDTLEVL);  // ... change
SHORT(CURINDX);
LONG(RECNUMB);  // check value over levels, description and name
KEY(KEY1, unique | optional, PRCNAME);
}  // namespace C10

// Module letters.
DATA_FILE(SYSMOD40, "Sysfiles");
namespace MOD {
RECORD_OF(SYSMOD40);
STRING(SYSCHAR, 1);
STRING(SYSDESC, 35);
KEY(CHAR, duplicates | optional, SYSCHAR);
}  // namespace MOD

// Help topics.
DATA_FILE(SYSHLP40, "Sysfiles");
namespace H10 {
RECORD_OF(SYSHLP40);
STRING(PRCNAME, 13);  // procedure name
STRING(PRCPAGE, 3);   // page number within the procedure
STRING(PRCDESC, 30);
MEMO(HLPDATA, 5000);
KEY(KEY1, unique | optional, PRCNAME, PRCPAGE);
}  // namespace H10

// Program menu entries.
DATA_FILE(SYSPRG40, "Sysfiles");
namespace PRG {
RECORD_OF(SYSPRG40);
STRING(PRGNAME, 12);
STRING(PRGPATH, 16);
STRING(PRGDESC, 25);
STRING(HEADING, 10);
BYTE(RDLEVEL);  // read level
BYTE(WRLEVEL);  // write level
BYTE(COLUMN);
STRING(SCRNUMB, 2);  // screen number
BYTE(ROWNUM);
STRING(MODNUMB, 1);  // module
BYTE(SCRVERT);
BYTE(SCRHORZ);
KEY(KEY, duplicates | optional, SCRNUMB, COLUMN, ROWNUM);
}  // namespace PRG

// Printers and their control codes.
DATA_FILE(SYSPRT40, "Sysfiles");
namespace P10 {
RECORD_OF(SYSPRT40);
BYTE(PRTNUMB);
STRING(PRTDEVI, 12);  // device
STRING(DESCRIP, 25);
GROUP(PRTCODES, 140);  // an "on" and an "off" code for each attribute
STRING(LETQON, 5);     // letter quality
STRING(LETQOF, 5);
STRING(LINSON, 5);  // line spacing
STRING(LINSOF, 5);
STRING(FONTON, 5);
STRING(FONTOF, 5);
STRING(PTCHON, 5);  // pitch
STRING(PTCHOF, 5);
STRING(CONDON, 5);  // condensed
STRING(CONDOF, 5);
STRING(DWIDON, 5);  // double width
STRING(DWIDOF, 5);
STRING(DHIGON, 5);  // double height
STRING(DHIGOF, 5);
STRING(EMPHON, 5);  // emphasized
STRING(EMPHOF, 5);
STRING(DSTRON, 5);  // double strike
STRING(DSTROF, 5);
STRING(SUPSON, 5);  // superscript
STRING(SUPSOF, 5);
STRING(SUBSON, 5);  // subscript
STRING(SUBSOF, 5);
STRING(ULINON, 5);  // underline
STRING(ULINOF, 5);
STRING(ITALON, 5);
STRING(ITALOF, 5);
STRING(GRAPON, 5);  // graphics
STRING(GRAPOF, 5);
KEY(KEY1, unique, PRTNUMB);
}  // namespace P10

}  // namespace zam

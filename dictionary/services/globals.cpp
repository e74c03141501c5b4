/*
 * Defines the single copy of each shared value; request and response both start at none.
 */
#include "dictionary/services/globals.h"

namespace zam {

String GLO::USRNAME(10);
Long GLO::ACCESS;
String GLO::PWD(10);
String GLO::STDTITL(40);
Long GLO::FILEACC;
String MEM::CKBNAME(8);
String MEM::APLNAME(8);
String ININAM(13);
Request GLOBALREQUEST = Request::none;
Response GLOBALRESPONSE = Response::none;

}  // namespace zam

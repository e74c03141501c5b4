#define ZAM_DEFINE_FILES
#include "dictionary/files/files.h"

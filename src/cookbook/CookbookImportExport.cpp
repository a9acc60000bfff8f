/*
 * Gives the abstract reader-writer its out-of-line virtual destructor, which every format's
 * destructor calls.
 */
#include "cookbook/CookbookImportExport.h"

CookbookImportExport::~CookbookImportExport() = default;

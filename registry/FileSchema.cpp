/*
 * Defines the schema number of the file being read, starting at 14.
 */
#include "registry/FileSchema.h"

int g_nFileSchema = 14;

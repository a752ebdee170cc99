#pragma once

// The layout of the document file being read: 14 unless an observer record
// says the file was written with an older schema. Set to 14 by the document
// before it reads; set by each observer read.
extern int g_nFileSchema;

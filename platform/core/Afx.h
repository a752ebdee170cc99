#pragma once

// Everything of platform_core in one include, for code written against the
// class library.

#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Library.h"
#include "platform/core/Parse.h"
#include "platform/core/Rand.h"
#include "platform/core/WinTypes.h"

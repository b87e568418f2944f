#pragma once
#include <QString>

class CPENWICKDoc;

// The document's name for window titles and print jobs: its file name, or "無題" before it has one.
QString DocumentName(const CPENWICKDoc& doc);

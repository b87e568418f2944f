#pragma once
// A data-mode document of one page for the find, load-texts, template-file and copy tests: three
// sheets with two regions each, region k of sheet s holding the text "s-k"; undo in a temporary folder.
#include <filesystem>

#include "datamode/placedDocFixture.h"
#include "platform/paths.h"
#include "support/fakes.h"

struct TextFileDoc {
    TextFileDoc()
    {
        MakePlacedDocument(doc, 3, 2);
        std::filesystem::create_directories(dir);
        doc.m_strWorkDir = *Cp932Path(dir);
        fakes.messages.shown.clear();
    }
    ~TextFileDoc() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = WorkDir() / "textfile";
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

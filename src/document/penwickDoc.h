#pragma once
// The document: every piece of editable data of the program, held as parallel arrays.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/addressData.h"
#include "document/autoReplaceData.h"
#include "document/docView.h"
#include "document/labelSheetTemplate.h"
#include "document/waitDialog.h"
#include "platform/archive.h"

// The members that the document file stores. Loading fills a scratch copy of these and moves it in
// only when the whole file was read and every array family agrees.
struct CPENWICKDocStored {
    CPENWICKDocStored();
    // Scalars.
    int32_t m_nLayoutRows = 1;
    int32_t m_nLayoutCols = 1;
    int32_t m_nCurSheet = 1;
    std::string m_strTemplateName; // "A4無地" at construction
    RECT m_rcPaper{};
    BOOL m_bPrintSheetFrame = 0;
    int32_t m_nSpare2 = 0;
    BOOL m_bAllSheets = 1;
    int32_t m_nSpare3 = 0;
    BOOL m_bVerticalRegions = 0;
    BOOL m_bRoundSheets = 0;
    BOOL m_bPrintLines = 1;
    int32_t m_nSpare1 = 1;
    int32_t m_nSender = 0;
    int32_t m_nPrintStart = 1;

    // Page arrays: sheets.
    std::vector<RECT> m_arcSheet;
    std::vector<COLORREF> m_aclrSheetBack;
    std::vector<std::string> m_astrSheetImage;
    std::vector<int32_t> m_anSheetBleedX;
    std::vector<int32_t> m_anSheetBleedY;
    std::vector<BOOL> m_abSheetImageAspect;
    std::vector<int32_t> m_anSheetImageAngle;
    std::vector<BOOL> m_abSheetEllipse;
    std::vector<int32_t> m_anSheetImageTransparency;
    std::vector<std::string> m_astrSheetSpare;
    std::vector<int32_t> m_anSheetSpare2;
    std::vector<int32_t> m_anSheetLayoutCols;
    std::vector<int32_t> m_anSheetLayoutRows;

    // Page arrays: region slots.
    std::vector<RECT> m_arcRegion;
    std::vector<int32_t> m_anLayoutSheet;

    // Page arrays: text regions (with m_anRegionSpare1 of the document, 25 parallel arrays).
    std::vector<std::string> m_astrRegionText;
    std::vector<LOGFONTA> m_alfRegionFont;
    std::vector<COLORREF> m_aclrRegionText;
    std::vector<int32_t> m_anRegionAlign;
    std::vector<int32_t> m_anRegionOutlineWidth;
    std::vector<COLORREF> m_aclrRegionOutline;
    std::vector<COLORREF> m_aclrRegionBack;
    std::vector<BOOL> m_abRegionNoBack;
    std::vector<std::string> m_astrRegionImage;
    std::vector<BORDERSIDES> m_aRegionBorderSides;
    std::vector<int32_t> m_anRegionBorderWidth;
    std::vector<COLORREF> m_aclrRegionBorder;
    std::vector<int32_t> m_anRegionLayer;
    std::vector<int32_t> m_anRegionSheet;
    std::vector<int32_t> m_anRegionSpare2;
    std::vector<int32_t> m_anRegionImageAngle;
    std::vector<int32_t> m_anRegionCharExtra;
    std::vector<int32_t> m_anRegionSpare3;
    std::vector<COLORREF> m_aclrRegionImageKey;
    std::vector<BOOL> m_abRegionImageKey;
    std::vector<int32_t> m_anRegionImageTransparency;
    std::vector<std::string> m_astrRegionSpare;
    std::vector<BOOL> m_abRegionEllipse;
    std::vector<std::string> m_astrRegionAttr;

    // Page arrays: ruled lines.
    std::vector<POINT> m_aptLineStart;
    std::vector<POINT> m_aptLineEnd;
    std::vector<int32_t> m_anLineWidth;
    std::vector<COLORREF> m_aclrLine;

    // Reserved.
    std::vector<RECT> m_arcSpare1;
    std::vector<RECT> m_arcSpare2;
    std::vector<int32_t> m_anSpare3;
    std::vector<RECT> m_arcSpare4;
    std::vector<RECT> m_arcSpare5;
    std::vector<int32_t> m_anSpare6;

    CLabelSheetTemplate m_template;
    std::array<CAddressData, kGroupCount> m_groups;

    // The document stream in file order, no checks and no trailing actions.
    void SerializeStored(CArchive& ar);
    // Sheet, text-region, ruled-line and group families each of one length.
    bool IsConsistent() const;
};

class CPENWICKDoc : public CPENWICKDocStored {
public:
    CPENWICKDoc();
    ~CPENWICKDoc();
    CPENWICKDoc(const CPENWICKDoc&) = delete;
    CPENWICKDoc& operator=(const CPENWICKDoc&) = delete;

    // Not stored.
    std::vector<int32_t> m_anSheetSpare1;
    std::vector<int32_t> m_anRegionSpare1;
    std::vector<RECT> m_arcPlaced;

    int32_t m_nSpare0 = 0;
    int32_t m_nSelRegionRect = -1;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    int32_t m_nSelRegion = -1;
    RECT m_rcSpare{};
    BORDERSIDES m_bsScratch{};
    BOOL m_bLoaded = 0;
    int32_t m_nLayerFilter = 0;
    std::array<std::vector<int32_t>, kGroupCount> m_anSearchHit;
    CAddressData m_printList;
    int32_t m_nCurPage = 1;
    BOOL m_bCanUndo = 0;
    BOOL m_bCanRedo = 0;
    std::string m_strWorkDir;
    // The multi-selection, as indexes into the sheet or text-region arrays of the mode shown (in click
    // order; the last is the reference). The font, text and spacing lists are parallel for text regions.
    std::vector<int32_t> m_apSelRect;
    std::vector<int32_t> m_apSelFont;
    std::vector<int32_t> m_apSelText;
    std::vector<int32_t> m_apSelCharExtra;
    BOOL m_bTemplateMode = 0;
    BOOL m_bKanjiDigits = 1;
    int32_t m_nToolMode = 0;
    int32_t m_nNewSheetHeight = 100;
    int32_t m_nNewSheetWidth = 100;
    BOOL m_bNewSheetEllipse = 0;
    std::string m_strNewRegionAttr;
    int32_t m_nNewRegionLayer = 1;
    BOOL m_bNewRegionEllipse = 0;
    BOOL m_bNewRegionVertical = 0;
    BOOL m_bNewRegionWestern = 0;
    int32_t m_nNewRegionHeight = 100;
    int32_t m_nNewRegionWidth = 100;
    int32_t m_nNewLineWidth = 1;
    COLORREF m_clrNewLine = 0;
    int32_t m_nSelSheet = -1;
    std::vector<int32_t> m_anSelLine;
    BOOL m_bAddItemMode = 0;
    BOOL m_bFitNewRegion = 1;
    BOOL m_bFitImageAspect = 1;
    int32_t m_nOverflowData = 0;
    CWaitDialog m_wndWait;
    int32_t m_nOverflowTemplate = 0;
    CAutoReplaceData m_autoReplace;
    static constexpr double m_adZoom[6] = {0.5, 1.0, 1.5, 2.0, 3.0, 5.0};
    int32_t m_nZoom = 1;

    // ---- framework side ----
    void AddView(CDocView* view);
    void RemoveView(CDocView* view);
    bool HasView(ViewKind kind) const;
    const std::vector<CDocView*>& Views() const { return m_views; }
    void UpdateAllViews(CDocView* sender, int hint = 0);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& cp932Path) { m_strPathName = cp932Path; }

    // ---- lifecycle and file ----
    void DeleteContents();
    bool OnNewDocument();
    // The document stream, then the trailing actions (selection reset, loaded flag, mode, views).
    void Serialize(CArchive& ar);
    // The stream alone; a loading read goes through the scratch copy.
    void SerializeContent(CArchive& ar);
    // Moves a wholly read, consistent stream in, after emptying the document when bEmptyFirst; the
    // unstored spare arrays take their families' lengths. Throws std::bad_alloc before changing anything.
    void AdoptContent(CPENWICKDocStored&& stored, bool bEmptyFirst = false);
    // Reads a document file and replaces the document's content with it; false with a reason when it
    // fails, and then the document is unchanged.
    bool ReadDocumentFile(const std::filesystem::path& path, std::string& error);
    // Writes the document file atomically; false with a reason when it fails.
    bool WriteDocumentFile(const std::filesystem::path& path, std::string& error);

    // ---- selection ----
    void ResetSelection();
    // Page changes keep the sheet and line selection.
    void ResetRegionSelection();

    // ---- placement ----
    void ApplyTemplate();
    void PlaceTemplateRegions(const RECT& rcFirst, const RECT& rcTarget, int nSheet);
    // ApplyTemplate, then the regions of the first sheet mapped onto every sheet. Refuses a page beyond
    // kMaxPageItems with a message and false, changing nothing.
    bool PlaceTemplate();
    // Sheets, text regions and ruled lines of nPages pages placed from template t; past kMaxPageItems
    // the count may stop short of the whole, but never at or below the limit.
    static int64_t PlacedItemCount(const CLabelSheetTemplate& t, int64_t nPages);
    // The same for a template of the given counts.
    static int64_t PlacedItemCount(int64_t sheets, int64_t regions, int64_t lines, int64_t nPages);
    // true when nPages pages placed from template t stay within kMaxPageItems; tells the user otherwise.
    static bool CheckPlacedSize(const CLabelSheetTemplate& t, int64_t nPages);
    static bool CheckPlacedSize(int64_t sheets, int64_t regions, int64_t lines, int64_t nPages);
    void ResetSheetAttributes();
    void AddSheetTextRegions(int nSheet);
    // AddSheetTextRegions for sheets 1 to nSheets; one counting pass when every sheet already matches.
    void AddAllSheetTextRegions(int nSheets);
    // Inserts count default data regions of the given sheet at index (text empty or as given);
    // nothing when index lies outside 0 to the region count.
    void InsertDefaultRegions(int index, int count, int nSheet, const std::string& text = {});
    // Removes count data regions from index in all 25 text-region arrays; nothing when they are not all there.
    void RemoveRegions(int index, int count);

    // Item operations on the page arrays and the template.
    void AddTextRegions();
    void InsertTextRegion(int index, const std::string& text, int nSheet);
    void DeleteTextRegion(int index);
    void ReorderRegionGrid();
    void PlaceLinesOnSheet(const RECT& rcFrom, const RECT& rcTo, int count);
    void DuplicateTemplateSheet(int index, int copies);
    void DuplicateTemplateRegion(int index, int copies);
    void AddTemplateSheet(int left, int top, int right, int bottom);
    void AddTemplateRegion(int left, int top, int right, int bottom);
    void RescaleTemplateRegions(const RECT& rcOld, const RECT& rcNew);
    void RescaleTemplateSheets(const RECT& rcOld, const RECT& rcNew);
    void RescaleTemplateLines(const RECT& rcOld, const RECT& rcNew);

    // ---- text fitting (through the measuring service; nothing happens without one) ----
    void GrowRegionToText(const std::string& text, RECT* pRect, LOGFONTA* pFont, const int32_t* pCharExtra);
    void ShrinkFontToText(const std::string& text, RECT* pRect, LOGFONTA* pFont, const int32_t* pCharExtra);

    // ---- undo, redo and the rules work file (in m_strWorkDir) ----
    void SaveUndoSnapshot();
    void SaveRedoSnapshot();
    void OnEditUndo();
    void OnEditRedo();
    void SaveAutoReplaceRules();
    void LoadAutoReplaceRules();

    int GetSheetsPerPage() const { return m_template.GetSheetCount(); }
    // Built pages; 1 with no template sheet or in template mode.
    int GetPageCount() const;
    int GetTextRegionCount() const { return static_cast<int>(m_astrRegionText.size()); }

    // Calls f on the 12 per-sheet page arrays that follow m_arcSheet's length (not the layout copies).
    template <class F> void ForEachSheetArray(F&& f)
    {
        f(m_arcSheet), f(m_aclrSheetBack), f(m_astrSheetImage), f(m_anSheetSpare1), f(m_anSheetBleedX);
        f(m_anSheetBleedY), f(m_abSheetImageAspect), f(m_anSheetImageAngle), f(m_abSheetEllipse);
        f(m_anSheetImageTransparency), f(m_astrSheetSpare), f(m_anSheetSpare2);
    }
    // Calls f on the 25 text-region arrays.
    template <class F> void ForEachTextRegionArray(F&& f)
    {
        f(m_astrRegionText), f(m_alfRegionFont), f(m_aclrRegionText), f(m_anRegionAlign), f(m_anRegionOutlineWidth);
        f(m_aclrRegionOutline), f(m_aclrRegionBack), f(m_abRegionNoBack), f(m_astrRegionImage), f(m_anRegionSpare1);
        f(m_aRegionBorderSides), f(m_anRegionBorderWidth), f(m_aclrRegionBorder), f(m_anRegionLayer);
        f(m_anRegionSheet), f(m_anRegionSpare2), f(m_anRegionImageAngle), f(m_anRegionCharExtra);
        f(m_anRegionSpare3), f(m_aclrRegionImageKey), f(m_abRegionImageKey), f(m_anRegionImageTransparency);
        f(m_astrRegionSpare), f(m_abRegionEllipse), f(m_astrRegionAttr);
    }
    template <class F> void ForEachLineArray(F&& f)
    {
        f(m_aptLineStart), f(m_aptLineEnd), f(m_anLineWidth), f(m_aclrLine);
    }

    // The font every inserted data region gets.
    LOGFONTA DefaultRegionFont() const;

private:
    // Reads the stream into scratch and checks that every array family agrees; throws when not.
    static void ReadStored(CArchive& ar, CPENWICKDocStored& scratch);
    // The trailing actions of Serialize: selection reset, loaded flag, mode, views.
    void AfterSerialize();
    // The blank A4 template of a new document.
    void SetBlankA4Template();
    void LoadDefaultTemplate();

    std::vector<CDocView*> m_views;
    bool m_bModified = false;
    std::string m_strPathName;
};

// The name of a template file for the status pane: after the last folder separator, less a 4-byte extension.
std::string TemplateNameFromPath(const std::string& cp932Path);

#pragma once
// The text-host protocol: what a host document answers to the corrector.
// Positions count UTF-16 units from the start of the text; a range is its
// first position and the position after its end. Every operation answers
// its failure value instead of letting an exception out. The optional
// operations have a default: nothing, "modified", -1.

#include <cstdint>
#include <string>

class TexoProtoTexteur {
public:
    virtual ~TexoProtoTexteur();

    // The length of the text; -1 on failure.
    virtual std::int32_t textLength() = 0;
    // The selection's first position and end; false on failure.
    virtual bool selectionStart(std::int32_t& debut, std::int32_t& fin) = 0;
    // The text of the range intersected with the whole text; false (no
    // text) on failure.
    virtual bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) = 0;
    virtual bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) = 0;
    // Replaces the range by the UTF-8 text.
    virtual bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) = 0;
    virtual bool makeSelectionVisible() = 0;
    virtual bool bringWindowToFront() = 0;
    virtual bool bringAppToFront() = 0;

    // ---- Optional

    // Ends an open replacement batch.
    virtual void finaliseEdition() {}
    // The text changed since the last synchronisation.
    virtual bool texteModifieDepuisSynchro() { return true; }
    // Clears that flag.
    virtual void synchroFinie() {}
    // The host's agent goes: the host forgets it.
    virtual void texteurMeurt() {}
    // The end of the text box holding a position; -1 when unknown.
    virtual std::int32_t posFinBoite(std::int32_t /*position*/) { return -1; }
    virtual void setExclureTexteRepris(bool /*exclure*/) {}
    // The text is opened for the corrector (told by the module that serves
    // it in its host, never by the corrector's client): quoted text may be
    // masked from then on.
    virtual void initPourCorrecteur() {}
};

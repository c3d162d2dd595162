#pragma once
// What every mail host shares: the attachment mention kept on the message,
// the compared text (the body through the host's quoted-text hook, which
// changes nothing here), and the filters that cut quoted text out of a
// body. The filters work with the separators and line prefixes of quoted
// text a host puts in mesSeparateurs and mesPrefixes (both start empty) and
// the line ends of mesFinsDeLigne ("\n", "\r" and "\r" again, searched in
// that order). A host supplies the attachments, the body and the
// initialisation.
//
// Every walk of the filters ends: each step moves forward or stops, a
// search that finds no further line end stops, and every index is checked
// before a piece of the text is taken.

#include <string>
#include <vector>

#include "hostplugins/courriel/InterfaceCourrielleur.h"
#include "hostplugins/courriel/OptionCourrielleur.h"

class ImplInterfaceCourrielleur : public virtual InterfaceCourrielleur {
public:
    explicit ImplInterfaceCourrielleur(const std::string& identifiant);
    ~ImplInterfaceCourrielleur() override = default;

    // The filtered body.
    UniChaine DonneTexteAComparer() const override;
    // The body through FiltreTexteReportay.
    UniChaine DonneTexteDuCourrielFiltray() const override;
    // Kind eAucunTexteReportay, and false, unless a quoted-line prefix is
    // found in the text: eTexteReportayPrefixe and true (that prefix kept
    // as the pattern).
    virtual bool DevineSorteTexteReportay(const UniChaine& texte, OptionCourrielleur::eSorteTexteReportay& sorte) const;
    void PrendsMentionPieceJointe(const UniChaine& mention) override;
    UniChaine DonneMentionPieceJointe() const override;
    // A host's own quoted-text filter; this one leaves the text as it is.
    virtual void FiltreTexteReportay(UniChaine& texte) const;

    // The first line end (in the list's order: the first line end of the
    // list that has a hit wins) followed by `prefixe`, searched from
    // `debut`: true and its index in `position`; false, `position`
    // unchanged, when none. An empty prefix finds the next line end.
    bool TrouveProchainLigne(const UniChaine& texte, const UniChaine& prefixe, unsigned& position,
                             unsigned debut) const;
    // The first separator of mesSeparateurs found in the text becomes the
    // pattern: true.
    bool TrouveSeparateurTexteReportay(const UniChaine& texte) const;
    // The first prefix of mesPrefixes found after a line end becomes the
    // pattern: true.
    bool TrouvePrefixeLigneTexteReportay(const UniChaine& texte) const;
    // Quoted text set in by indentation, as some mail programs write a
    // reply: a line ending with ":" (the attribution, "Paul a écrit :"),
    // then at least two lines holding more than blanks that begin with the
    // same indentation, the first right after the attribution. The
    // indentation is a tab, or a run of two spaces or more (taken whole).
    // True: that indentation becomes the pattern, the one
    // FiltreTexteLigneIndentay takes out after a "\n". A single indented
    // line (a paragraph's indent), indented lines without an attribution,
    // or lines indented differently are no quote: false, the pattern kept.
    // Lines are cut at "\n", a "\r" before it ignored.
    bool TrouveIndentationTexteReportay(const UniChaine& texte) const;

    // The text cut before the pattern (a separator) and the line end before
    // it; unchanged without it.
    void FiltreTexteSeparay(UniChaine& texte) const;
    // The lines that begin, after a "\n", with the pattern are removed.
    void FiltreTexteLigneIndentay(UniChaine& texte) const;
    // The lines that begin, after any line end, with the pattern are
    // removed.
    void FiltreTexteLigneChainePrefix(UniChaine& texte) const;
    // The block monTexteInclus removed, then each of its lines where it is
    // found next.
    void FiltreTexteReportayInclus(UniChaine& texte) const;
    // The first line that begins, after a line end, with `nomEntete` is
    // removed with the line end before it when it holds `partieRequise`
    // (any line, when that is empty).
    void FiltreLigne(UniChaine& texte, const UniChaine& nomEntete, const UniChaine& partieRequise) const;
    // The header lines of a quoted message: "From:" and "To:" holding an
    // "@", "Sent:" and "Subject:".
    void FiltreTexteEntete(UniChaine& texte) const;

    const UniChaine& DonneMotifReportay() const { return monMotifReportay; }

protected:
    // The separator or prefix of quoted text last recognised.
    mutable UniChaine monMotifReportay;
    // A block of quoted text a host wants removed.
    UniChaine monTexteInclus;
    UniChaine maMentionPieceJointe;
    // UTF-8.
    std::vector<std::string> mesSeparateurs;
    std::vector<std::string> mesPrefixes;
    std::vector<std::string> mesFinsDeLigne;
};

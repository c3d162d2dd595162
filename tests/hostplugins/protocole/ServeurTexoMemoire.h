/*
 * Overrides the text-host operations on public fields, so that a test sets up a document directly,
 * drives it through the protocol and reads the outcome back. Each operation starts with Note,
 * before it touches any state: a failing one is journaled yet leaves the document as it was. Those
 * that receive a string then hand it to Garde, even when they go on to refuse the request. Nothing
 * is locked: when a loop on another thread serves the object, stop that thread before reading the
 * fields.
 */
#pragma once
// The reference text server of the tests: a document held in memory, its
// boxes the paragraphs (each ends after its "\n", the last at the text's
// end), a selection, a title and a mail text. Every message it serves is
// written to its journal; with `enPanne` every operation throws.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostplugins/protocole/ServeurTexoProtoTexteurOo.h"

namespace essaiprotocole {

class ServeurTexoMemoire : public ServeurTexoProtoTexteurOo {
public:
    explicit ServeurTexoMemoire(std::u16string t = u"") : texte(std::move(t)) {}
    // Closed here, while the overrides still exist: the root object can outlive the server, and a
    // late message must get its error value instead of reaching a destroyed document.
    ~ServeurTexoMemoire() override { Ferme(); }

    std::u16string texte;
    // Offsets in UTF-16 units, the end excluded. DonneSelection and RemplaceMot rely on 0 <=
    // debutSel <= finSel <= length; the selection setters store what they are given.
    std::int32_t debutSel = 0, finSel = 0;
    std::u16string titre = u"Essai.odt";
    std::u16string retour = u"\n";
    std::u16string courriel = u"Bonjour Paul,";
    bool mort = false;
    bool enPanne = false;
    std::vector<std::string> journal;
    // The last string buffers received (null: none), copied up to their NUL.
    std::optional<std::u16string> dernierTexte;

    void InitPourCorrecteur() override { Note("initPourCorrecteur"); }
    void InitPourOutils() override { Note("initPourOutils"); }
    void ITexteur() override { Note("iTexteur"); }
    bool SynchronisePositions() override { return Note("synchronisePositions"), true; }
    std::int32_t DonneFinDoc() override { return Note("donneFinDoc"), Longueur(); }
    std::int32_t DonneDebutSelDsTexte() override { return Note("donneDebutSelDsTexte"), debutSel; }
    std::int32_t DonneFinSelDsTexte() override { return Note("donneFinSelDsTexte"), finSel; }
    std::int32_t DonnePosFinBoite(std::int32_t position) override
    {
        Note("donnePosFinBoite:");
        // A position outside the text answers its length, which is 0 for an empty text. In
        // "abc\ndefgh\nij", 0 gives 4, 4 gives 10 and 10 gives 12, so asking again from each
        // answer walks all the boxes.
        if (position < 0 || position >= Longueur()) return Longueur();
        const auto p = texte.find(u'\n', static_cast<std::size_t>(position));
        return p == std::u16string::npos ? Longueur() : static_cast<std::int32_t>(p + 1);
    }
    std::int32_t TailleBlocDeTexte() override { return Note("tailleBlocDeTexte"), 8; }
    std::int32_t DonneIdDocument() override { return Note("donneIdDocument"), 7; }
    bool DonneBloc(std::int32_t debut, std::int32_t fin, UniChar* tampon) override
    {
        Note("donneBloc:to:");
        // The end is clamped from `d`, not from 0, so a reversed range copies nothing. On 6 units,
        // 4 to 9 copies 2. No NUL is written: termination is left to the caller.
        const std::int32_t d = std::clamp(debut, 0, Longueur()), f = std::clamp(fin, d, Longueur());
        std::copy(texte.begin() + d, texte.begin() + f, tampon);
        return true;
    }
    bool DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChar* tampon) override
    {
        Note("donneTexteSelectionnay:to:");
        // A successful call therefore leaves two journal entries, this one and donneBloc's.
        return DonneBloc(debut, fin, tampon);
    }
    std::optional<std::u16string> DonneSelection() override
    {
        Note("donneSelection");
        return texte.substr(static_cast<std::size_t>(debutSel), static_cast<std::size_t>(finSel - debutSel));
    }
    std::optional<std::u16string> DonneTitreDoc() override { return Note("donneTitreDoc"), titre; }
    std::optional<std::u16string> DonneRetourDeCharriot() override { return Note("donneRetourDeCharriot"), retour; }
    std::optional<std::u16string> DonneTexteDuCourriel(const UniChar* id) override
    {
        Note("donneTexteDuCourriel:");
        Garde(id);
        return courriel;
    }
    bool PermetsRetourDeCharriot() override { return Note("permetsRetourDeCharriot"), true; }
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* t) override
    {
        Note("peutCorriger:to:with:");
        Garde(t);
        // Checked before substr, which throws when the start is beyond the text.
        if (t == nullptr || debut < 0 || fin < debut || fin > Longueur()) return false;
        return texte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)) ==
               std::u16string(t);
    }
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta, const UniChar* t) override
    {
        Note("corrigeDansTexteur:to:delta:with:");
        Garde(t);
        if (t == nullptr || debut < 0 || fin < debut || fin > Longueur()) return;
        texte.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut), std::u16string(t));
        // `delta` is the change in length: "Paul" (8 to 12) replaced by "Pierre" comes with 2, and
        // a selection ending at 12 then ends at 14.
        if (finSel >= fin) finSel += delta;
    }
    void RemplaceMot(const UniChar* mot) override
    {
        Note("remplaceMot:");
        Garde(mot);
        if (mot == nullptr) return;
        texte.replace(static_cast<std::size_t>(debutSel), static_cast<std::size_t>(finSel - debutSel),
                      std::u16string(mot));
        // The selection covers the new word: "Salut" over 0 to 7 leaves 0 to 5.
        finSel = debutSel + static_cast<std::int32_t>(std::u16string(mot).size());
    }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override
    {
        Note("selectionneIntervalle:to:");
        debutSel = debut;
        finSel = fin;
    }
    void SelectionneApresRemplace(std::int32_t position) override
    {
        Note("selectionneApresRemplace:");
        debutSel = finSel = position;
    }
    void RetourneAuTexteur() override { Note("retourneAuTexteur"); }
    void Suspends() override { Note("suspends"); }
    bool DocEstMort() override { return Note("docEstMort"), mort; }
    void RompsLienTexteur() override
    {
        Note("rompsLienTexteur");
        // Only DocEstMort reads this; the other operations still answer.
        mort = true;
    }
    void RompsLienCorrecteur() override { Note("rompsLienCorrecteur"); }

    // How many times the journal holds `selecteur`.
    std::size_t Compte(const std::string& selecteur) const
    {
        // Compares whole entries, so the selector needs its colons, as in "remplaceMot:".
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), selecteur));
    }

private:
    std::int32_t Longueur() const { return static_cast<std::int32_t>(texte.size()); }
    void Note(const char* selecteur)
    {
        journal.emplace_back(selecteur);
        // Thrown after the entry is added, so a test can count the calls that failed.
        if (enPanne) throw std::runtime_error("en panne");
    }
    void Garde(const UniChar* t)
    {
        // Null is kept apart from an empty string; a non-null `t` must end with a NUL.
        dernierTexte = t == nullptr ? std::nullopt : std::optional<std::u16string>(std::u16string(t));
    }
};

}  // namespace essaiprotocole

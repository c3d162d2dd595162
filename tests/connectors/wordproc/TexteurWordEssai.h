/*
 * Lets the shared agent code be run on a simple agent whose zones are set up by hand. The
 * constructor binds the application to the fake and takes its document. ZonePrincipale then fills
 * the zone list that the base reaches through mesZones, so it has to run before a call that needs
 * a zone. Positions given to the range methods become host positions there, and reading, checking
 * and selecting all work on the ranges built from them.
 */
#pragma once
// A later word-processor agent reduced to what the shared code needs, over
// the fake word processor: one main zone over document 1, hidden text
// found by the two readings, the selection's text replaced by the new one.

#include <string>

#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/TexteurWordCommun.h"

namespace essai {

class TexteurWordEssai : public TexteurWordCommun {
public:
    explicit TexteurWordEssai(const AEDesc* cible)
    {
        // The target comes first, because the document is then asked of that application.
        monApplication.MetsCible(cible);
        monApplication.DonneElement(word::cDocument, 1, monDocument);
        // The base works on this object's own list, so what ZonePrincipale puts in is what the
        // shared code sees.
        mesZones = &maListe;
    }

    // One main zone over the whole document.
    ZoneWord& ZonePrincipale()
    {
        // Clearing first keeps a repeated call at one zone. It also ends the life of the zone an
        // earlier call returned by reference.
        maListe.clear();
        ZoneWord z;
        z.type = 1;
        z.debut = 0;
        PlageWord tout;
        monDocument.DonnePlagePropriete(word::pPlageTexte, tout);
        // The zone starts at 0, so its end and its length are the same number.
        z.fin = tout.DonneLongueur();
        z.longueur = z.fin;
        maListe.push_back(z);
        return maListe.front();
    }
    // The copy: the zones' texts one after the other.
    std::u16string Copie() const
    {
        std::u16string c;
        for (const ZoneWord& z : maListe) {
            // A zone without text adds nothing to the copy.
            if (z.texte != nullptr) c += z.texte;
        }
        return c;
    }

    bool ContientChamps(const ObjetWord&, const PlageWord&) override { return false; }
    void DonnePlageZone(const ZoneWord* zone, int32_t debut, int32_t fin, PlageWord& plage, bool copie) override
    {
        // With `copie` set, the positions count in the copy and CopieVersHote turns them into host
        // positions. Otherwise they count from the zone's start: in a zone that starts at host
        // position 100, 3 to 7 becomes 103 to 107.
        if (copie) {
            CopieVersHote(zone, nullptr, debut, fin);
        } else {
            debut += zone->DebutHote();
            fin += zone->DebutHote();
        }
        monDocument.CreeIntervalle(plage, debut, fin);
    }
    void DonnePlageEntiereZone(const ZoneWord* zone, PlageWord& plage) override
    {
        monDocument.CreeIntervalle(plage, zone->DebutHote(), zone->FinHote());
    }
    int32_t DonneLongueurZoneHote(int32_t, const ZoneWord*) override
    {
        // The whole document is measured whatever zone is passed, which fits an agent with a
        // single zone.
        PlageWord tout;
        monDocument.DonnePlagePropriete(word::pPlageTexte, tout);
        return tout.DonneLongueur();
    }
    // The code and result ranges the fake gives the field.
    void DonneBornesChamp(const ObjetWord& champ, const PlageWord&, int32_t, int, int32_t, int32_t& a, int32_t& b,
                          int32_t& c, int32_t& d) override
    {
        PlageWord code, resultat;
        champ.DonnePlagePropriete(word::pPlageCodeChamp, code);
        champ.DonnePlagePropriete(word::pPlageResultatChamp, resultat);
        a = code.DonneDebut();
        b = code.DonneFin();
        c = resultat.DonneDebut();
        d = resultat.DonneFin();
    }
    void DonneBornesChampImbrique(const ObjetWord&, const PlageWord&, int32_t, int, int32_t& a, int32_t& b, int32_t& c,
                                  int32_t& d) override
    {
        // ContientChamps answers false, so a nested field has only empty bounds here.
        a = b = c = d = 0;
    }
    int32_t LisTexteZone(ZoneWord* zone, int32_t debut, int32_t fin, UniChaine& texte) override
    {
        PlageWord plage;
        DonnePlageZone(zone, debut, fin, plage, false);
        int32_t total = 0;
        // Without a segment list nothing is searched and the returned total stays 0; the text is
        // read in both cases.
        if (ListeSegments* liste = DonneSegments(zone)) DetecteTexteMasque(plage, *liste, total);
        plage.DonneTexte(texte);
        return total;
    }
    void FiltreTextePlage(const ZoneWord*, const PlageWord&, UniChaine&) override {}
    void PrepareVue() override { ++mesVuesPreparees; }
    void RemplaceMot(const char* texte) override
    {
        // It acts on whatever is selected at the time, so the word has to be selected beforehand.
        ObjetWord selection;
        monApplication.DonneObjetSelection(selection);
        selection.MetsTexte(word::pTexte, texte);
    }
    bool SelectionneDansZone(ZoneWord* zone, int32_t debut, int32_t fin, const UniChaine& attendu) override
    {
        PlageWord plage;
        // The check fills `plage`; when it refuses, the host's selection is left as it was.
        if (!VerifieEtResynchronise(zone, debut, fin, Copie(), attendu, plage)) return false;
        plage.Selectionne();
        return true;
    }
    // No segment is added; the caller just gets the length of the text.
    int32_t AjouteSegmentFin(ZoneWord*, int32_t, const UniChaine& texte) override { return texte.Longueur(); }

    ListeZonesWord maListe;
    // Counts the calls to PrepareVue, which does nothing else here.
    int mesVuesPreparees = 0;
};

}  // namespace essai

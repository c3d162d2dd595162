#pragma once
// What the later word-processor agent shares: the maps between the host's
// positions and the local copy of its text, which leaves out hidden text,
// field codes and what only one view of the document shows; their
// rebuilding, repair by the text or the length read at a mapped range, and
// update at each replacement. The copy is the concatenation of the zones'
// texts in list order. Positions: host positions (the word processor's),
// and copy positions of a zone counted from the zone's host start (so that
// both coincide where nothing is hidden). The agent that derives from it
// fills the twelve pure operations.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/wordproc/ApplicationWord.h"
#include "connectors/wordproc/PlageWord.h"
#include "connectors/wordproc/ZoneWord.h"

class Tas;

class TexteurWordCommun {
public:
    TexteurWordCommun();
    virtual ~TexteurWordCommun();
    TexteurWordCommun(const TexteurWordCommun&) = delete;
    TexteurWordCommun& operator=(const TexteurWordCommun&) = delete;

    // ---- Filled by the agent
    virtual bool ContientChamps(const ObjetWord& champ, const PlageWord& plage) = 0;
    // The host range of [debut, fin) into plage: copy positions of the zone
    // mapped first when `copie`, else host positions relative to the zone
    // start.
    virtual void DonnePlageZone(const ZoneWord* zone, int32_t debut, int32_t fin, PlageWord& plage, bool copie) = 0;
    virtual void DonnePlageEntiereZone(const ZoneWord* zone, PlageWord& plage) = 0;
    virtual int32_t DonneLongueurZoneHote(int32_t type, const ZoneWord* zone) = 0;
    virtual void DonneBornesChamp(const ObjetWord& champ, const PlageWord& plage, int32_t debut, int genre,
                                  int32_t typeChamp, int32_t& debutCode, int32_t& finCode, int32_t& debutResultat,
                                  int32_t& finResultat) = 0;
    virtual void DonneBornesChampImbrique(const ObjetWord& champ, const PlageWord& plage, int32_t debut, int genre,
                                          int32_t& debutCode, int32_t& finCode, int32_t& debutResultat,
                                          int32_t& finResultat) = 0;
    // The zone's text of [debut, fin) (zone positions) without its hidden
    // parts, the hidden segments recorded; answers the count left out.
    virtual int32_t LisTexteZone(ZoneWord* zone, int32_t debut, int32_t fin, UniChaine& texte) = 0;
    virtual void FiltreTextePlage(const ZoneWord* zone, const PlageWord& plage, UniChaine& texte) = 0;
    virtual void PrepareVue() = 0;
    virtual void RemplaceMot(const char* texte) = 0;
    virtual bool SelectionneDansZone(ZoneWord* zone, int32_t debut, int32_t fin, const UniChaine& texteAttendu) = 0;
    virtual int32_t AjouteSegmentFin(ZoneWord* zone, int32_t longueurHote, const UniChaine& texte) = 0;

    // ---- Lists
    // The list of a zone: types 1, 2, 3 and 5 to 11; null for the others.
    ListeSegments* DonneSegments(const ZoneWord* zone);
    const ListeSegments* DonneSegments(const ZoneWord* zone) const;
    ListeSegments* CreeSegmentsZone(const ZoneWord* zone);
    void VideListesZones();

    // ---- Maps
    int32_t RecouvrementSegment(const ZoneWord* zone, const SegmentMasque& segment, int32_t a, int32_t b) const;
    void HoteVersCopie(const ZoneWord* zone, const PlageWord* plage, int32_t& debut, int32_t& fin) const;
    void CopieVersHote(const ZoneWord* zone, const PlageWord* plage, int32_t& debut, int32_t& fin,
                       bool inclusif = false) const;
    int32_t DonneLongueurZone(const ZoneWord* zone);
    static int32_t DonneFinZone(const ZoneWord* zone) { return zone != nullptr ? zone->FinHote() : 0; }
    char16_t* CopieTexteZone(Tas& tas, const UniChaine& texte);
    // Rebuilds the maps; the selection bounds come as offsets in the
    // concatenation of the zones' host texts and go back as copy positions.
    void ReconstruisCorrespondances(int32_t& debut, int32_t& fin);
    bool TrouveOccurrenceProche(const ZoneWord* zone, const std::u16string& copie, const std::u16string& texte,
                                int32_t attendu, int32_t& index, int32_t& ecart) const;

    // ---- Readings in two views
    int32_t LisLecturesMarques(const PlageWord& plage, UniChaine& lecture0, UniChaine& lecture1, UniChaine& lecture2);
    int32_t LisLecturesMasquees(const PlageWord& plage, UniChaine& lecture1, UniChaine& lecture2);
    void EtablisMarques(const PlageWord& plage, const ZoneWord* zone);
    // Pairs the marks (character 5) of two readings into mesMarques.
    void ApparieMarques(const std::u16string& premiere, const std::u16string& seconde);
    bool DetecteTexteMasque(const PlageWord& plage, ListeSegments& segments, int32_t& total);
    void AjusteSelonMarque(const ZoneWord* zone, const SegmentMasque& marque, int32_t index);

    // ---- Verification, repair and replacement (copy positions of the zone)
    bool VerifieAutourDe(const std::u16string& copie, ZoneWord* zone, int32_t a, int32_t b, int32_t debut, int32_t fin,
                         int32_t longueur);
    void RemplaceDansZone(ZoneWord* zone, int32_t debut, int32_t fin, int32_t ecartCopie, const UniChaine& texteAttendu,
                          const char* nouveauTexte, int32_t& ecartHote);
    bool VerifieEtResynchronise(ZoneWord* zone, int32_t debut, int32_t fin, const std::u16string& copie,
                                const UniChaine& texteAttendu, PlageWord& plage);
    bool ResynchroniseParTexte(ZoneWord* zone, int32_t debut, int32_t fin, const std::u16string& copie,
                               const UniChaine& texteAttendu);
    bool ResynchroniseParLongueur(ZoneWord* zone, int32_t debut, int32_t fin, const UniChaine& texteAttendu);

    // ---- Segment lists
    static void AjouteSegment(ListeSegments& liste, SegmentMasque segment, int32_t limite);
    static int32_t AugmenteMasque(ListeSegments& liste, int32_t a, int32_t b, int32_t compte, ListeSegments& pieces);
    static int32_t DiminueMasque(ListeSegments& liste, int32_t a, int32_t b, int32_t compte, ListeSegments& pieces);
    // Moves the hidden pieces of [debutHote, finHote] (at most |n|, every
    // one when `essai`), first first, into one segment one past finHote
    // when n is above 0, at debutHote otherwise. True when something moved
    // and the list's total is the same.
    static bool DecaleMasque(int32_t debutHote, int32_t finHote, int32_t n, bool essai, ListeSegments& liste,
                             int32_t limite, int32_t* deplace = nullptr);
    bool DecaleMasqueVers(ZoneWord* zone, int32_t debut, int32_t fin, int32_t n, bool essai, int32_t& deplace);
    static void EnleveSegments(ListeSegments& liste, int32_t position);
    static void FusionneSegments(ListeSegments& liste);
    static void CopieSegments(const ListeSegments& source, ListeSegments& cible) { cible = source; }
    static int32_t Total(const ListeSegments& liste);
    static std::u16string MarqueDifferences(const std::u16string& courte, const std::u16string& longue, char16_t car);
    static void AjouteSegmentsMarques(ListeSegments& segments, int32_t debut, const std::u16string& texte,
                                      int32_t& total);

    static constexpr int32_t kSansLimite = 0xFFFFFFF;

    // ---- Revision entries: the zone's lists hold, with revisions
    // handled, the deleted text the host keeps and shows among its
    // positions but the copy leaves out; an entry's position is the copy
    // position of the zone (counted from its host start) the deleted text
    // stands at, its length the host characters it takes.
    // The copy position of host position h (past the deleted text before
    // it; a position inside a deleted text stands at that text's place).
    // The main text's segments, like the notes, share one list: only the
    // entries of the zone whose host range is [debutZone, finZone) count.
    static int32_t CopieDeRevisions(const ListeSegments& liste, int32_t h, int32_t debutZone = INT32_MIN,
                                    int32_t finZone = INT32_MAX);
    // A revision as the host answers it: its kind (2 deleted text) and
    // host range.
    struct RevisionLue {
        int32_t sorte = 0;
        int32_t debut = 0, fin = 0;
    };
    // At most this many revisions of a range are asked for.
    static constexpr long kMaxRevisions = 10000;
    // The deleted texts among `lues`, cut to [debut, fin) and to positions
    // from 0, overlapping ones merged, in order.
    static std::vector<std::pair<int32_t, int32_t>> CoupeRevisions(const std::vector<RevisionLue>& lues, int32_t debut,
                                                                   int32_t fin);
    // The deleted texts of a range as the host answers them.
    static std::vector<std::pair<int32_t, int32_t>> RevisionsSupprimees(const PlageWord& plage);
    // Takes those deleted texts out of a text read one character per host
    // position, texte[0] standing at host position `origine`, and records
    // them in `liste` (when given) once: a range read again adds nothing.
    // Answers how many characters went.
    static int32_t RetireRevisions(const std::vector<std::pair<int32_t, int32_t>>& supprimes, int32_t origine,
                                   std::u16string& texte, ListeSegments* liste, int32_t debutZone = INT32_MIN,
                                   int32_t finZone = INT32_MAX);
    // The same for a range read of a zone, into the zone's entries;
    // `supprimes` receives the deleted texts' host ranges.
    int32_t NoteRevisionsPlage(ZoneWord* zone, const PlageWord& plage, int32_t origine, std::u16string& texte,
                               std::vector<std::pair<int32_t, int32_t>>& supprimes);
    // The entries once the copy range [debut, fin) of the zone ending at
    // host position finZone was written over, its length changed by
    // `delta`: those inside go (their deleted text was written over with
    // it), the zone's own after it move by `delta`, the later zones' by the
    // host's change. Answers the change of the host's length.
    static int32_t DecaleRevisions(ListeSegments& liste, int32_t debut, int32_t fin, int32_t delta,
                                   int32_t finZone = INT32_MAX);
    // After the zone's copy range [debut, fin) (zone copy positions) was
    // written over by `texte`: its entries (as DecaleRevisions) and its
    // kept text follow. Answers the change of the host's length.
    int32_t EcritAvecRevisions(ZoneWord* zone, int32_t debut, int32_t fin, int32_t delta, const UniChaine& texte);

    // ---- Fields, in order
    std::map<int32_t, std::pair<int32_t, int32_t>> mesMarques;
    ListeSegments mesSegmentsPrincipal;
    ListeSegments mesSegments2, mesSegments3;
    std::map<const ZoneWord*, std::unique_ptr<ListeSegments>> mesSegmentsParZone;
    int32_t monCompteur = 0;
    std::unique_ptr<Tas> monTas1, monTas2, monTasTextes;
    bool monCorrigeTout = false;
    ListeZonesWord* mesZones = nullptr;
    ApplicationWord monApplication;
    ObjetWord monDocument;

protected:
    // Reads [debutHote, finHote) of a zone through the map's range, filtered.
    UniChaine LisHote(const ZoneWord* zone, int32_t debutHote, int32_t finHote);
    // The reading of [debutHote, finHote) up to the range's first mark or
    // field, the cut marked by characters 7 (one for a mark, what a field
    // shows in the range); empty when the range holds neither.
    std::u16string LectureCoupee(const ZoneWord* zone, int32_t debutHote, int32_t finHote);
};

#pragma once
// The styled-text output stream. It parses short Mac OS Roman texts that
// carry an inline markup (the byte 0x0B followed by a code byte) into plain
// 8-bit text plus lists of styled runs and markers, which the renderers turn
// into HTML (CreeTexteHTML, DonneTexteHTML) or into an attributed string.
//
// Markup codes (the byte after 0x0B):
//   G g bold, I i italic, S s underline, | and 0xA6 centred, C<digit> c
//   colours, E e dark gray, K k gray parenthesis, Q q title remark, T t
//   attention, 0x02 0x03 level-3 colour, 0x04 0x05 labels, 0x06 0x07 arrows,
//   0 to 5 sense levels, A headword mode, B b senses and headwords, O f
//   antonyms, L locutions, l z dash lines, P paragraph dash, R line break,
//   - em dash, F and N (with four bytes) write nothing.
// With sub- and superscript marks on, '^' and '_' raise or lower the next
// byte; a doubled mark stands for the mark itself.
//
// A stream is built for one rendering and used by one thread. Runs live in
// the stream's own arena; the marker lists live in the caller's arena, which
// must outlive the stream. A text that ends inside a code is never read past
// its terminating NUL.

#include <cstdint>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"

class UniChaine;

class oSTstream {
public:
    // A run: [debut, fin) in positions of the text.
    struct Plage {
        std::int32_t debut;
        std::int32_t fin;
    };

    // The run lists, in their order.
    enum eListe {
        kListeGras = 0,
        kListeSouligne,
        kListeItalique,
        kListeCentre,
        kListeCouleurNiveau3,
        kListeCouleurPuce,
        kListeCouleur4,
        kListeCouleur5,
        kListeCouleur6,
        kListeParenthese,
        kListeGrisFonce,
        kListeCouleur1,
        kListeCouleur7,
        kListeCouleur2,
        kListeCouleur3,
        kListeExposant,
        kListeIndice,
        kListeTitreRemarque,
        kListeAttention,
        kListeTriangles,  // positions, not runs
        kNbListes
    };

    enum eEtatEtiquette { kEtiquette, kPasEtiquette };

    enum eCouleur {
        kCouleurRouge = 0,
        kCouleurBleue = 1,
        kCouleurVerte = 2,
        kCouleurGris4 = 3,
        kCouleurGris5 = 4,
        kCouleurGris6 = 5,
        kCouleurMarron = 6,
        kAucuneCouleur = 7
    };

    // With the caller's arena (it holds the marker lists), the sub- and
    // superscript marks flag and the word mode. The lozenge list always
    // exists; the arrow lists only in word mode. With a null arena the
    // marker lists are taken from the heap and freed with the stream.
    oSTstream(Tas* tas, int sousEtExposants, bool modeMots);
    // Without a caller arena: no word mode and no marker lists.
    explicit oSTstream(int sousEtExposants);

    oSTstream(const oSTstream&) = delete;
    oSTstream& operator=(const oSTstream&) = delete;

    // Empties the text, then ReinitialiseEtat.
    void Reinitialise();
    // Resets the parser's state; the lists, the headword buffer and length
    // and the constructor flags stay.
    void ReinitialiseEtat();
    void MetsSupprimeFinsDeLigne(bool supprime) { monSupprimeFinsDeLigne = supprime; }

    // Parses a NUL-terminated Mac OS Roman text (null writes nothing).
    oSTstream& Ecris(const char* texte);
    // Parses the number written with "%d".
    oSTstream& Ecris(int nombre);

    // ---- Operations of the renderers (oSTstreamRendu.cpp)

    // A new NUL-terminated HTML fragment in Mac OS Roman (delete[] by the
    // caller). Takes every run and marker out of the lists and resets the
    // stream. The bytes '<', '>' and '&' of the text are written as
    // references, so that no text reaches a web view as markup.
    char* CreeTexteHTML();
    // The same fragment converted to a UniChaine (empty on failure).
    void DonneTexteHTML(UniChaine& html);
    // A new NUL-terminated copy of the text (delete[] by the caller).
    char* DonneTexte() const;
    // Replaces the trailing CRs of a copy of the text by NUL, taking one from
    // the position for each.
    void SupprimeFinsDeLigne(char* copie);
    // The range with every '_' and '^' doubled (a new array of 2 * longueur
    // + 1 bytes, delete[] by the caller, alloue = true), or the range itself
    // when it holds no mark (alloue = false).
    static const char* ProtegeMarquesIndices(const char* octets, std::int32_t longueur, std::int32_t& nouvelleLongueur,
                                             bool& alloue);

    // ---- Reading the result

    // The text bytes (before the buffer's write position) and their number.
    const char* DonneOctets() const;
    std::int32_t DonneLongueurTexte() const;
    std::int32_t DonnePositionCourante() const { return maPosition; }
    std::int32_t DonneNbTraites() const { return monNbTraites; }
    std::int32_t DonneLongueurVedette() const { return maLongueurVedette; }
    bool DoitSupprimerFinsDeLigne() const { return monSupprimeFinsDeLigne; }
    Liste& DonneListe(eListe liste) { return mesListes[liste]; }
    Liste* DonneLosanges() const { return mesLosanges; }
    Liste* DonneFlechesHaut() const { return mesFlechesHaut; }
    Liste* DonneFlechesBas() const { return mesFlechesBas; }

    // Markers are positions stored as list values.
    static void* ValeurMarqueur(std::int32_t position);
    static std::int32_t PositionMarqueur(void* valeur);

    // ---- Virtual operations, in slot order. Code handlers receive a
    // pointer to the code byte inside the text being parsed.
    virtual void AjouteTexteBrut(const char* texte);
    virtual void AjouteCar(char c);
    virtual void TraiteLosange(const char* p);
    virtual void TraiteDeuxPoints(const char* p);
    virtual void TraiteEspaceInsecable(const char* p);
    virtual void TraiteCar(char c);
    virtual void NoteCar(const char* p);
    virtual void ActiveModeVedette(const char* p);
    virtual void OuvreStyle(std::int32_t& debut);
    virtual void FermeStyle(std::int32_t& debut, Liste& liste);
    virtual void OuvreGras(const char* p);
    virtual void FermeGras(const char* p);
    virtual void OuvreSouligne(const char* p);
    virtual void FermeSouligne(const char* p);
    virtual void OuvreItalique(const char* p);
    virtual void FermeItalique(const char* p);
    virtual void OuvreCentre(const char* p);
    virtual void FermeCentre(const char* p);
    virtual void OuvreCouleur(const char* p);
    virtual void FermeCouleur(const char* p);
    virtual void OuvreTitreRemarque(const char* p);
    virtual void FermeTitreRemarque(const char* p);
    virtual void OuvreAttention(const char* p);
    virtual void FermeAttention(const char* p);
    virtual void OuvreGrisFonce(const char* p);
    virtual void FermeGrisFonce(const char* p);
    virtual void AvantOuvreAttention(const char* p);
    virtual void AvantFermeAttention(const char* p);
    virtual void EcrisNiveau(const char* p);
    virtual void EcrisTiret(const char* p);
    virtual void EcrisLocutions(const char* p);
    virtual void OuvreSens(const char* p);
    virtual void FermeSens(const char* p);
    virtual void EcrisAntonymes(const char* p);
    // Given the address of the parser's cursor (on the code byte); it may
    // move the cursor over the bytes it consumes.
    virtual void EcrisEnteteAntonymes(const char** curseur);
    virtual ~oSTstream();

protected:
    // Appends the run [debut, fin) to a list.
    void AjoutePlage(Liste& liste, std::int32_t debut, std::int32_t fin);
    // A marker at a position, when the list exists.
    static void AjouteMarqueur(Liste* liste, std::int32_t position);
    // Parses "\r" at position 0 and "\r\r" elsewhere.
    void SautDeParagraphe();
    // A diamond marker at the current position followed by two spaces (the
    // caller checks that the diamond list exists).
    void AjouteLosange();
    // The start shared by the antonym codes: a level-1 paragraph behind a
    // triangle and, in headword mode, the "Antonymes" heading. Tells whether
    // the heading was written (in headword mode only).
    bool EcrisDebutAntonymes();
    // Handles the code byte under the cursor; leaves the cursor on the last
    // byte it consumed (never on the terminating NUL).
    void TraiteCode(const char*& p);
    // Moves the cursor over up to n bytes after it, stopping before a NUL.
    static void Consomme(const char*& p, int n);
    std::int32_t& DebutCouleur(eCouleur couleur);
    Liste& ListeCouleur(eCouleur couleur);

    std::int32_t maPosition = 0;
    std::int32_t monNbTraites = 0;
    std::int32_t monDebutGras = -1;
    std::int32_t monDebutItalique = -1;
    std::int32_t monDebutSouligne = -1;
    std::int32_t monDebutCentre = -1;
    std::int32_t monDebutCouleurNiveau3 = -1;
    std::int32_t monDebutCouleurPuce = -1;
    std::int32_t monDebutCouleur4 = -1;
    std::int32_t monDebutCouleur5 = -1;
    std::int32_t monDebutCouleur6 = -1;
    std::int32_t monDebutParenthese = -1;
    std::int32_t monDebutGrisFonce = -1;
    std::int32_t monDebutCouleur1 = -1;
    std::int32_t monDebutCouleur7 = -1;
    std::int32_t monDebutCouleur2 = -1;
    std::int32_t monDebutCouleur3 = -1;
    std::int32_t monDebutTitreRemarque = -1;
    std::int32_t monDebutAttention = -1;
    bdx::TamponMemoire monTexte{256};
    bdx::TamponMemoire maVedette{256};
    bool maCaptureVedette = false;
    bool monModeVedette = false;
    Liste mesListes[kNbListes];
    bool monSupprimeFinsDeLigne = false;
    bool monModeMots = false;
    Liste* mesFlechesBas = nullptr;
    Liste* mesFlechesHaut = nullptr;
    Liste* mesLosanges = nullptr;
    eEtatEtiquette monEtatEtiquette = kPasEtiquette;
    Tas* monTasAppelant = nullptr;
    Tas* monTas = nullptr;
    std::int32_t maLongueurVedette = 0;
    eCouleur maCouleurSauvee = kAucuneCouleur;
    std::int16_t monNiveauSens = 0;
    bool monParagrapheFait = false;
    char monDernierCar = 0;
    std::int32_t monCompteurSens = 1;
    eCouleur maCouleurCourante = kAucuneCouleur;
    bool mesSousEtExposants = false;
};

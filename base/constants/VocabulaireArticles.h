#pragma once
// The XML vocabulary of the dictionary articles: fixed pieces of markup and
// format strings (arguments in the order of their %s and %d), grouped by the
// generator that writes them, with the small tables that map codes to texts.
// Built before the entry point and read-only afterwards, except the
// sub-platform text, filled once on first request.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

// An element written alone: "<nom>" and "</nom>" followed by a line feed.
struct BaliseXML {
    explicit BaliseXML(const char* nom);
    UniChaine ouvrante;
    UniChaine fermante;
};

// ---------------------------------------------------------------------------
// 1. Common to every article (XMLGenerateurOuvrage)
namespace XMLVocOuvrage {
extern const UniChaine kEnteteXML;             // <?xml version="1.0" encoding="UTF-8"?>\n
extern const UniChaine kFeuilleStyle;          // ...href="dicos_elvorin%s.xsl"?>\n
extern const UniChaine kFeuilleStyleVariante;  // ...href="dicos_elvorin%s_%s.xsl"?>\n
extern const UniChaine kTexteVide;             // the first argument of both
extern const UniChaine kOuvreDicos;            // <dicos plateforme="%s" sous_plateforme="%s" position="%s">
extern const UniChaine kFermeDicos;            // </dicos>\n
extern const UniChaine kPlateforme;            // "mac"
// The sub-platform: "nd" until first asked, then the system's version cut
// before its second "." with "." replaced by "_" (10.6.8 gives 10_6). While
// the version cannot be read it stays "nd" and every call reads it again;
// once read it never changes.
const UniChaine& DonneSousPlateforme();
// The sub-platform of a version text ("nd" for an empty one).
std::string CalculeSousPlateforme(const std::string& version);
// The position of the root element by kind of view: 1 "secondaire",
// 2 "principal", 3 "precisions", 4 "palette", 5 "conjugueur"; the empty text
// (no root element) for any other kind.
const UniChaine& DonnePositionVue(int sorte);
extern const UniChaine kPrefixeHomographe;   // "homographe_"
extern const UniChaine kPrefixeVersVedette;  // "versvedette_"
extern const UniChaine kPrefixeGuides;       // "guides_"
extern const UniChaine kPrefixeGuidesNoAbs;  // "guidesnoabs_"
extern const UniChaine kPrefixeMotCliquay;   // "motcliquay_"
extern const UniChaine kPrefixeWikipedia;    // "wikipedia:"
extern const UniChaine kOuvreEntete;
extern const UniChaine kFermeEntete;
extern const UniChaine kOuvreFormeCanonique;
extern const UniChaine kFermeFormeCanonique;
extern const BaliseXML kHomographes;
extern const UniChaine kHomographe;
extern const UniChaine kVrai;  // "vrai"
extern const UniChaine kFaux;  // "faux"
extern const UniChaine kOuvreSurlignay;
extern const UniChaine kFermeSurlignay;  // no line feed
extern const UniChaine kPremierSurlignement;
extern const BaliseXML kMot;
extern const BaliseXML kOuvrage;
extern const UniChaine kOuvreArticle;
extern const UniChaine kFermeArticle;
extern const UniChaine kOuvreMarqueUsage;
extern const UniChaine kOuvreMarqueTresFam;
extern const UniChaine kOuvreMarqueDomaine;
extern const UniChaine kOuvreMarqueEtiquette;
extern const UniChaine kFermeMarque;
extern const UniChaine kOuvreListeMarques;
extern const UniChaine kFermeListe;
extern const UniChaine kSeparateurMarques;  // " "
extern const UniChaine kOu;                 // <ou/>\n
extern const UniChaine kOuvreZoneNote;
extern const UniChaine kFermeZoneNote;
extern const BaliseXML kListeRemarque;
extern const UniChaine kOuvreBlocRemarque;
extern const UniChaine kFermeBlocRemarque;
extern const BaliseXML kTitre;
extern const BaliseXML kLong;
extern const BaliseXML kCourt;
extern const BaliseXML kSing;
extern const BaliseXML kPlur;
extern const UniChaine kOuvreComplementImportant;
extern const UniChaine kOuvreComplement;
extern const UniChaine kFermeComplement;
extern const UniChaine kDiaporama;   // "diaporama"
extern const UniChaine kDevinerMot;  // "devinermot"
// The link of an entry: prefix, lexeme number, category number and the
// percent-escaped word ("texodico:versvedette_12_3_chat").
extern const UniChaine kFormatLienEntree;  // texodico:%s%d_%d_%s
// A link made of a prefix and a number.
extern const UniChaine kFormatLienNumero;  // texodico:%s%d
// A link made of a prefix, a number and a text.
extern const UniChaine kFormatLienNumeroTexte;  // texodico:%s%d_%s
// The highlight colour of search results, as text.
extern const UniChaine kCouleurSurlignage;  // "F6F688"
// The start of a closing tag.
extern const UniChaine kDebutFermeture;  // "</"
// The escapes of the running text.
extern const UniChaine kEntiteEsperluette;  // "&amp;"
extern const UniChaine kEntiteInferieur;    // "&lt;"
extern const UniChaine kEntiteSuperieur;    // "&gt;"
}  // namespace XMLVocOuvrage

// ---------------------------------------------------------------------------
// 2. Synonyms article (XMLGenerateurSynonymes)
namespace XMLVocSynonymes {
extern const UniChaine kPrefixeFleche;  // "fleche_"
extern const UniChaine kPrefixeSynNo;   // "syn_no_"
extern const UniChaine kPrefixeSynCh;   // "syn_ch_"
extern const UniChaine kSeparateur;     // " "
extern const UniChaine kValeurF;        // "F"
extern const BaliseXML kSupersens;
extern const BaliseXML kLigne;
extern const BaliseXML kContexte;
extern const UniChaine kOuvreSyn;
extern const UniChaine kFermeSyn;
extern const UniChaine kOuvreListeSyn;
extern const UniChaine kFermeListe;
extern const UniChaine kOuvreSens;
extern const UniChaine kOuvreSensSeul;
extern const UniChaine kFermeSens;
extern const UniChaine kOuvreNiveau;
extern const UniChaine kFermeNiveau;
// Level types: 2 "hyperonyme", 1 "hyponyme", 0 "synant"; empty otherwise.
const UniChaine& DonneTypeNiveau(int code);
}  // namespace XMLVocSynonymes

// ---------------------------------------------------------------------------
// 3. Definitions converter (XMLConvertisseurDefinitions)
namespace XMLVocConvDefinitions {
extern const UniChaine kEspace;      // " "
extern const UniChaine kApostrophe;  // "’"
}  // namespace XMLVocConvDefinitions

// ---------------------------------------------------------------------------
// 4. Definitions article (XMLGenerateurDefinitions)
namespace XMLVocDefinitions {
extern const UniChaine kPrefixeVoirPP;     // "voirpp_"
extern const UniChaine kPrefixeAbrev;      // "abrev_"
extern const UniChaine kPrefixeIllus;      // "illus_"
extern const UniChaine kPrefixeDicoPerso;  // "dicoperso_"
extern const UniChaine kPrefixeFleche;     // "fleche_"
extern const UniChaine kSectionPrecisions;
extern const UniChaine kSectionConjugueur;
extern const UniChaine kSectionHistorique;
extern const UniChaine kSectionAnalogie;
extern const UniChaine kSectionSynonyme;
extern const UniChaine kSectionLocutionsFautives;
extern const UniChaine kNomDef;                  // "def"
extern const UniChaine kNomPremierSurlignement;  // "PremierSurlignement"
extern const UniChaine kNomLocutionsFautives;    // "LocutionsFautives"
extern const BaliseXML kExemple;
extern const BaliseXML kFormulation;
extern const BaliseXML kDefinition;
extern const BaliseXML kLigne;
extern const BaliseXML kAtome;
extern const BaliseXML kSupersens;
extern const BaliseXML kNomPropre;
extern const BaliseXML kInfo;
extern const BaliseXML kEtiquette;
extern const BaliseXML kValeur;
extern const BaliseXML kLocution;
extern const BaliseXML kNiveauLocutionFautives;
extern const BaliseXML kLocutionFautive;
extern const BaliseXML kChaineFautive;
extern const BaliseXML kDefinitionLocutionFautive;
extern const BaliseXML kTypeLocutionFautive;
extern const BaliseXML kMarqueLocutionFautive;
extern const BaliseXML kResteLocutionFautive;
extern const BaliseXML kListeMorpho;
extern const BaliseXML kEtiquetteSimple;
extern const BaliseXML kListeValeur;
extern const BaliseXML kRemarque;
extern const BaliseXML kSeparateurRemarque;
extern const BaliseXML kBlocANoter;
extern const BaliseXML kNotesFlexion;
extern const BaliseXML kMotPourTrait;
extern const BaliseXML kNotes;
extern const BaliseXML kNotesProscrites;
extern const BaliseXML kGuides;
extern const BaliseXML kVoirPP;
extern const BaliseXML kColonneIllustration;
extern const UniChaine kOuvreNiveauNormal;
extern const UniChaine kOuvreNiveauLocution;
extern const UniChaine kFermeNiveau;
extern const UniChaine kOuvreListeTitre;
extern const UniChaine kFermeListe;
extern const UniChaine kOuvreTitre;
extern const UniChaine kFermeTitre;            // no line feed
extern const UniChaine kSeparateurOu;          // " ou "
extern const UniChaine kSeparateurVirgule;     // ", "
extern const UniChaine kSeparateurEspace;      // " "
extern const UniChaine kSeparateurDeuxPoints;  // U+00A0 ": "
extern const UniChaine kOuvreMorpho;
extern const UniChaine kOuvreMorphoSignificatif;
extern const UniChaine kFermeMorpho;
// The four inflection blocks: identifier, label, simple label.
struct BlocMorpho {
    UniChaine id;
    UniChaine etiquette;
    UniChaine etiquetteSimple;
};
inline constexpr int kNbBlocsMorpho = 4;
extern const BlocMorpho kBlocsMorpho[kNbBlocsMorpho];  // ms, mp, fs, fp
extern const UniChaine kInvariable;
extern const UniChaine kLienVersConjugueur;
extern const UniChaine kOuvreMot;
extern const UniChaine kFermeMot;
extern const UniChaine kOuvreEtiquetteTitreRemarque;
extern const UniChaine kFermeEtiquette;
extern const UniChaine kFrequence;
extern const UniChaine kOuvreDicoPerso;
extern const UniChaine kFermeDicoPerso;
extern const UniChaine kVoirPPVide;
extern const UniChaine kWikipedia;
extern const UniChaine kLienVersLocutionsFautives;
extern const UniChaine kPremiereAttestation;
extern const UniChaine kSorteLien;          // "lien"
extern const UniChaine kSorteIllustration;  // "illustration"
extern const UniChaine kOuvreSerieIllustration;
extern const UniChaine kFermeSerieIllustration;
extern const UniChaine kOuvreIllustrationImage;
extern const UniChaine kOuvreIllustration;
extern const UniChaine kFermeIllustration;
extern const UniChaine kLienVersIllustration;
// Labels of the zones where a word was found, codes 0 to 7; empty otherwise.
const UniChaine& DonneEtiquetteZone(int code);
// Title prefixes "Le <i>", "L’<i>", "Les <i>", "La <i>" and the end mark.
inline constexpr int kNbPrefixesTitre = 4;
extern const UniChaine kPrefixesTitre[kNbPrefixesTitre];
extern const UniChaine kFinTitre;  // "</i>"
// The text between the first prefix that begins the title and the end mark;
// false (and nothing) when the title holds no end mark or has no prefix.
bool ExtraisMotDuTitre(const UniChaine& titre, UniChaine& mot);
}  // namespace XMLVocDefinitions

// ---------------------------------------------------------------------------
// 5. Multi-word converter (XMLConvertisseurMultiMots)
namespace XMLVocConvMultiMots {
extern const UniChaine kSouligne;  // "_"
extern const UniChaine kPoint;     // "."
}  // namespace XMLVocConvMultiMots

// ---------------------------------------------------------------------------
// 6. Multi-word results (XMLGenerateurMultiMots)
namespace XMLVocMultiMots {
inline constexpr int kNbPrefixesId = 10;
// "ajout_", "mot_", "combinatoire_", "locution_", "locutionfautive_",
// "synonyme_", "antonyme_", "definition_", "defduneloc_",
// "defdunelocfautive_".
extern const UniChaine kPrefixesId[kNbPrefixesId];
extern const UniChaine kCombiLocution;      // "locution"
extern const UniChaine kCombiAProscrire;    // "construction à proscrire"
extern const UniChaine kCombiCooccurrence;  // "cooccurrence"
extern const UniChaine kRechercheEclair;    // no line feed
extern const BaliseXML kMultiMots;
extern const UniChaine kOuvreResultat;
extern const UniChaine kFermeResultat;
extern const BaliseXML kListeElements;
extern const UniChaine kOuvreListe;
extern const UniChaine kOuvreListeSousType;
extern const UniChaine kFermeListe;
extern const UniChaine kOuvreElement;
extern const UniChaine kOuvreElementSousType;
extern const UniChaine kFermeElement;
extern const BaliseXML kChaine;
extern const BaliseXML kCateg;
extern const BaliseXML kCategCourte;
extern const BaliseXML kSourceCitation;
extern const BaliseXML kAuteur;
extern const BaliseXML kOeuvre;
extern const UniChaine kUrl;
extern const UniChaine kOuvreAjoutMot;
extern const UniChaine kFermeAjoutMot;
extern const UniChaine kWikipedia;
// The other-resources remark block: its type and its titles.
extern const UniChaine kTypeAutresRessources;  // "autres_ressources"
extern const UniChaine kAutreRessource;        // "Autre ressource"
extern const UniChaine kAutresRessources;      // "Autres ressources"
// The kind of the multi-word article's header.
extern const UniChaine kTypeArticle;  // "multimot"
// Code-to-text tables; code 0 and codes outside a table give the empty text.
const UniChaine& DonneTypeElement(int code);       // 1 to 8
const UniChaine& DonneTypeListe(int code);         // 1 to 6
const UniChaine& DonneEtiquetteListe(int code);    // 1 to 6
const UniChaine& DonneSousTypeRelation(int code);  // 1 to 4
}  // namespace XMLVocMultiMots

// ---------------------------------------------------------------------------
// 7. Citations
namespace XMLVocCitations {
extern const UniChaine kListeDesSources;
extern const BaliseXML kListeCitations;
extern const BaliseXML kCitation;
extern const UniChaine kOuvreSource;
extern const UniChaine kFermeSource;
extern const UniChaine kSourceWeb;   // "web"
extern const UniChaine kSourceLitt;  // "litt"
extern const BaliseXML kTitre;
extern const BaliseXML kAuteur;
extern const UniChaine kLienGoogle;
extern const BaliseXML kInfoCitation;
}  // namespace XMLVocCitations

// ---------------------------------------------------------------------------
// 8. History article (XMLGenerateurHistorique)
namespace XMLVocHistorique {
extern const UniChaine kBidonHistorique;  // "bidon_historique"
extern const UniChaine kNomDef;           // "def"
extern const BaliseXML kHistorique;
extern const BaliseXML kEvolution;
extern const BaliseXML kCitations;
extern const BaliseXML kCitation;
extern const UniChaine kOuvrePeriode;
extern const UniChaine kFermePeriode;
extern const BaliseXML kFormes;
extern const UniChaine kOuvreForme;
extern const UniChaine kFermeForme;
extern const UniChaine kFormeIncertaine;
extern const UniChaine kFormeDeduiteVide;
extern const BaliseXML kFormeDeduite;
extern const UniChaine kOuvreSiecle;
extern const UniChaine kFermeSiecle;
extern const BaliseXML kSiecles;
extern const BaliseXML kPhrase;
extern const BaliseXML kAuteur;
extern const BaliseXML kOeuvre;
extern const BaliseXML kRemarqueEtymologique;
extern const BaliseXML kParagraphe;
extern const UniChaine kUrl;
extern const UniChaine kOuvreVedette;
extern const UniChaine kFermeVedette;      // no line feed
extern const UniChaine kAuteurInconnu;     // "auteur inconnu"
extern const UniChaine kOeuvreInconnue;    // "œuvre inconnue"
extern const UniChaine kOeuvreCollective;  // "œuvre collective"
}  // namespace XMLVocHistorique

// ---------------------------------------------------------------------------
// 9. Etymology (XMLGenerateurEtymologie)
namespace XMLVocEtymologie {
extern const UniChaine kPrefixeVoirMot;  // "voirmot_"
extern const UniChaine kNomDef;          // "def"
extern const UniChaine kNomReste;        // "reste"
extern const UniChaine kOuvreMotType;
extern const UniChaine kOuvreMotCategorie;
extern const UniChaine kOuvreMotSansId;
extern const BaliseXML kMot;
extern const UniChaine kFermeMot;
extern const UniChaine kOuvreEtymologie;
extern const UniChaine kOuvreEtymologieNb;
extern const UniChaine kFermeEtymologie;
extern const UniChaine kOuvreInfo;
extern const UniChaine kOuvreInfoAnalysable;
extern const UniChaine kOuvreInfoContraction;
extern const UniChaine kOuvreInfoComposition;
extern const UniChaine kFermeInfo;
extern const UniChaine kOuvreParain;
extern const UniChaine kFermeParain;
extern const BaliseXML kFlexionEtrangere;
extern const BaliseXML kIntroTypeFlexion;
extern const BaliseXML kTypeFlexion;
extern const BaliseXML kValeurFlexion;
extern const UniChaine kAfficheFormeCanoniqueEtFlexion;
extern const BaliseXML kTraduction;
extern const BaliseXML kEtymon;
extern const UniChaine kOuvreLangue;
extern const UniChaine kFermeLangue;
extern const UniChaine kCategorieOrigine;
extern const UniChaine kAffixe;
extern const UniChaine kAbreviation;
extern const UniChaine kOuvreLong;
extern const UniChaine kFermeLong;
extern const UniChaine kOuvreAbregay;
extern const UniChaine kFermeAbregay;
extern const UniChaine kOuvreSimple;
extern const UniChaine kFermeSimple;
extern const UniChaine kIncertainMin;
extern const UniChaine kIncertainMaj;
extern const UniChaine kFondPrimitif;
extern const UniChaine kEstOrigineInconnue;
extern const UniChaine kEtymonsAffixes;
extern const UniChaine kEtymonsInfluences;
extern const UniChaine kEtymonsIncertains;
extern const UniChaine kVirgule;
extern const UniChaine kEt;
extern const UniChaine kOu;
extern const BaliseXML kSens;
extern const BaliseXML kSignificationSens;
extern const UniChaine kOuvreExplicationDecomposition;
extern const UniChaine kOuvreExplicationAbreviation;
extern const UniChaine kFermeExplication;
extern const BaliseXML kChaineEtrangere;
extern const BaliseXML kChaineNonDecomposee;
}  // namespace XMLVocEtymologie

// ---------------------------------------------------------------------------
// 10. Conjugation table (XMLGenerateurConjugaisons); the notes zones close
// with XMLVocOuvrage::kFermeZoneNote, the complements with
// XMLVocOuvrage::kFermeComplement.
namespace XMLVocConjugaisons {
extern const UniChaine kTypeArticle;  // "conjugaison"
extern const BaliseXML kListeAuxiliaire;
extern const UniChaine kOuvreAuxiliaire;  // <auxiliaire ident="%s" actif="%s">
extern const UniChaine kFermeAuxiliaire;
extern const BaliseXML kType;
extern const UniChaine kOuvreMode;  // <mode ident="%s" type="%s">
extern const UniChaine kFermeMode;
extern const UniChaine kOuvreTemps;  // <temps ident="%s">
extern const UniChaine kFermeTemps;
extern const UniChaine kOuvreConjugaison;  // <conjugaison pronom="%s">
extern const UniChaine kFermeConjugaison;
extern const BaliseXML kFlexion;
extern const UniChaine kOuvreCod;         // "<cod>"
extern const UniChaine kFermeCod;         // "</cod>", no line feed
extern const UniChaine kOuvreTerm;        // "<term>"
extern const UniChaine kFermeTerm;        // "</term>", no line feed
extern const UniChaine kOuvrePronominal;  // <pronominal id="%s">
extern const UniChaine kFermePronominal;
extern const UniChaine kOuvreOptionsAccord;  // <optionsaccord ident="%s" actif="faux">
extern const UniChaine kFermeOptionsAccord;
extern const UniChaine kVariableAccord;            // <variable nom="Accord" val="0"/>\n
extern const UniChaine kOuvreZoneNoteConjugaison;  // <zonenote nb="%d" type="conjug" ident="%s" actif="%s">
extern const UniChaine kComplementSubjonctif;      // "(que...)"
extern const UniChaine kRenvoiSubjonctif;          // "→ Subj. p.‑q.‑p." (U+00A0, U+2011)
extern const UniChaine kPrefixeAuxiliaire;         // "auxiliaire_"
extern const UniChaine kPrefixePronominal;         // "pronominal_"
extern const UniChaine kPrefixeOptionsAccord;      // "optionsaccord_"
}  // namespace XMLVocConjugaisons

// ---------------------------------------------------------------------------
// 11. Roman numerals of the attestation dates

inline constexpr int kNbChiffresRomains = 13;
// "M", "CM", "D", … "I" with 1000, 900, 500, … 1.
extern const UniChaine kChiffresRomains[kNbChiffresRomains];
extern const int kValeursRomaines[kNbChiffresRomains];
// The number in Roman numerals; empty for 0 and negative numbers.
UniChaine EcrisEnRomain(int nombre);

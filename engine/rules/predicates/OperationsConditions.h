#pragma once
// The word and node operations that the rule conditions read, and the node
// tests of their own here.
//
// The rule conditions name these operations as their writers saw them; each
// has one name in the code. Under their names here (condition name: code
// name; "=" where the code keeps the same name):
//
// Word (Mot::): AAutreLectureDeCategorie: ExisteAutreLectureDeCategorie;
// AAutreLectureLexie: ExisteLectureDeLexie (the reading itself counts);
// AccepteAuxiliaireSelonTraits: EstParticipeAccordable; AccepteGenreNombre:
// DonneInfoMorpho2; ADrapeauLexieVerbe: EstVerbeLexieA; AFanionEntree0 =;
// AFanionSecondaire4 =; AIndicateur33a36: AIndicateurs33A36;
// AIndicateurLexie2: DonneOctetLexie2() != 0; AIndicateurs =;
// AIndicateursOctet =; ATrait337_338_339Ou345: ATrait337A339Ou345; ATrait =;
// ATraitSemantique =; AValeur347: AdmetElision; ChercheAutreLecture =;
// ChercheAutreLectureRelative =; ChercheMotPrecedent =; ChercheMotSuivant =;
// CherchePremierMot =; CommenceParLettreSpeciale: CommenceParVoyelle(nullptr);
// CommenceParMajuscule: FormeCommenceParMajuscule; CommenceParMinuscule:
// FormeCommenceParMinuscule; CommenceParMinusculeAdmise:
// CommenceParMinusculeEnTete; DonneCategorie =; DonneChaineLexie:
// DonneFormeLexie; DonneCode117 =; DonneCode459 =; DonneEtat208 =;
// DonneEtat: DonneNiveau; DonneGenre =; DonneLongueur =; DonneModes =;
// DonneNoLexie =; DonneNombre =; DonneNombreMorphologique: DonneNombreOctet;
// DonneNumero: DonneNoLexieMemorise; DonnePoidsTrait: OctetTraitMot
// (engine/predicates/mots/PredicatsComposites.h); DonneValeurAccord:
// DonnePersonnesLexie; DonneValeurNumerique: DonneValeurNombre;
// DonneValeurTrait =; EstCategorie108Ou146a150: EstCategorie108Ou146A150;
// EstCategorie =; EstEnDebutDePhrase: SuitDebutOuMarque; EstEnFinDePhrase =;
// EstEnumere1: ANiveau1; EstEnumere529: ANiveau1A4; EstEnumere530:
// ANiveau1A5; EstForme =; EstLexie249_882_250 =; EstLexie365_1167_366 =;
// EstLexie =; EstMarque275: EstExclueDesVerifications; EstMarque277 =;
// EstMarque278 =; EstMarque295 =; EstMarque303: EstOuvrant; EstMarque315 =;
// EstMemeLexie: MemeLexieHorsListeC; EstNombreA5Chiffres:
// EstNombreDeLongueur5; EstNombreDe2Ou4Caracteres: EstNombreDeLongueur4Ou2;
// EstNombreDeNChiffres: EstNombreDeLongueur; EstNombreNonUnitaire:
// EstNombreEcrit; EstParticipeAvecForme465: EstParticipeFinaleConsonne;
// EstVerbe =; EstVerbeConjugue: EstVerbeFini; EtatEgal3: ANiveau3;
// EtatEgal5: ANiveau5; FinitLaPhrase =; LexieContientCaractere:
// FormeLexieContient; LexieContientEspace: FormeLexieContientEspace;
// LexieContientTiret: FormeLexieContientTrait; LexieDrapeau341 =;
// LexieDrapeau342 =; LexieFinitParMent: FinitParMent;
// MotSourceATrait105a112Ou58: MotAssocieATrait105A112Ou58;
// TraitContientLexieDe = (other word first, then the trait);
// UnSensATraitSemantique: ATraitSemantiqueQualifie(code, 0).
// Word flags: EstMarqueB (elided or euphonic form): AEtatBit2; EstMarqueE
// (typed with a hyphen): AEtatInitialBit4; ADrapeauLexical4, flag F (the
// hyphen to write, which the numeral pass compares with the typed one):
// AEtatBit4, ActiveMarqueF and EffaceMarqueF: MetsEtatBit4(true / false).
// Mot::AMarqueB4 is another bit (the hyphen the correction writes before
// the word) and Mot::EstMarqueF another flag (the display's comparison of
// a reading's form with the text). EstVerbeMarque: EstVerbeLexieA;
// DonneOctetMot: DonnePoids; DonneFrequence: DonneClasseLexie.
//
// Coordination (Coordonnant::): AElementAvantPremierCoordonne:
// ADependantPartageAGaucheOuRestreint; AFilsApresDernierCoordonne:
// ADependantPartageADroite; AFilsAvantPremierCoordonne:
// ADependantPartageAGauche; AFilsHorsCoordonnes:
// ADependantHorsCoordonnesSansRestriction; DonneFilsDeFonctionEtMarque:
// DonneFilsDeFonctionAvantCoordonnes; DernierCoordonneAMarques,
// DonneDernierCoordonne, DonnePremierCoordonne, DonneFilsDeFonction,
// PremierCoordonneSatisfait, TousCoordonnesSatisfont, UnCoordonneSatisfait =.
//
// Node (SArbre::): AAutreLecture =; AAutreLectureMemeEtendue =;
// AAutreLectureMemeEtendueAvec: AAutreLectureAvecMotMemeEtendue;
// AAutreLectureRelativeMemeEtendue =; AAutreLectureRelativeMemeFin =;
// ACooccurrence =; ACoordinationDeType32: ADrapeauCoordination5;
// ADrapeauCoordination40: ADrapeauCoordination6; AMarqueNoeud400:
// ADeterminant (bit 10 of the category word); ADrapeauxCooccurrence:
// ADrapeauCoocs; ADrapeauxCooccurrence2: ASorteCoocs; AIndicateur156:
// AIndicateur34; AIndicateur157: AIndicateur35; AIndicateur158:
// AIndicateur36; AIndicateurs155: EstHorsAnalyse; AMarques: AMarqueAuDebut;
// BordDroitSatisfait: BordDroitSatisfaitAvec; BordDroitSatisfaitAvecFonction:
// BordDroitSatisfaitCode; BordDroitSatisfaitAvecOption:
// BordDroitSatisfaitAvecNoeudEtCode (the bool as the byte);
// BordDroitSatisfaitNoeud: BordDroitSatisfait; BordGaucheSatisfait =;
// BordGaucheSatisfaitAvec: BordGaucheSatisfaitAvecNoeudEtCode;
// BordGaucheSatisfaitAvecAutre: BordGaucheSatisfaitAvecNoeud;
// BordGaucheSatisfaitAvecFonction: BordGaucheSatisfaitCode;
// ChaqueCoordonneSatisfait: NoeudSatisfait; ChaqueCoordonneSatisfaitAvec:
// NoeudSatisfaitAvec; ChercheBordDroit: ChercheBordDroitSatisfaisant;
// ChercheDescendantDeFonction =; ChercheDescendantDroitDeFonction =;
// ChercheFilsDroitSatisfaisant: ChercheADroite; ChercheFilsFinalMarque10:
// DonneFilsDroitSatisfaisant; ChercheLectureAuDebut =; ChercheMotPrecedent =;
// ChercheMotPrecedentRelatif =; ChercheMotProcheSuivant =; ChercheMotSuivant
// =; ChercheMotSuivantAvec: ChercheMotSuivantRelatif;
// ChercheNoeudPrecedentProche =; CommenceParVirgule =; CompteMots:
// NonAnalyseDansSousArbreBis; CompteMotsADroite =; CompteMotsApresFils:
// CompteMotsApres; CompteMotsAvant: CompteJetonsAvant; DernierFilsDeFonction:
// DonneDernierFilsDroitSiFonction; DernierMotEstCategorie =;
// DernierNoeudSatisfait =; DernierNoeudSatisfaitAvec =; DonneAuxiliaire =;
// DonneCodeNoyau =; DonneDebutNoyau =; DonneDernierNoeud =;
// DonneDescendantDeFonction: ChercheDescendantDeFonctionB;
// DonneFilsDeFonction =; DonneFilsDeFonctionEtDrapeaux:
// DonneFilsDeFonctionEtMarques; DonneFilsDroitDeFonction =;
// DonneFilsDroitDeFonctionEtMarques =; DonneFilsDroitDepuisNoeudVerbal:
// DonneFilsApresVerbe; DonneFilsGaucheDeFonction =;
// DonneFilsGaucheDeFonctionEtDeuxMarques: DonneFilsGaucheDeFonctionEtDrapeaux;
// DonneFilsGaucheDeFonctionEtMarques =; DonneFilsInitialSatisfaisant:
// DonneFilsGaucheSatisfaisant; DonneFilsMarqueDeFonction:
// DonneFilsDeFonctionMarque; DonneFilsParmi =; DonneFinNoyau =; DonneGenre
// =; DonneGenreLexical: DonneGenreOctet; DonneIntroducteur =;
// DonneLongueurMot =; DonneModes =; DonneModesVerbe =; DonneNoeudVerbal =;
// DonneNombre =; DonneNombreForme: DonneNombreOctet; DonneNombreMotsNoyaux:
// NonAnalyseDansSousArbreBis; DonnePersonnes =; DonnePremierFilsDrapeau100:
// DonneFilsSansEtendue; DonnePremierNoeud =; DonneTempsRelatif: DonneTemps;
// DonneValeurNumerale: DonneValeurNombre; EstCardinal =; EstCoordination =;
// EstCoordinationDeType1, 4, 8, 16: EstCoordinationDeSorte1, 4, 8, 16;
// EstCoordinationPartageeEnTete: EstPremierElement; EstEnDebutDePhrase =;
// EstEnFinDePhrase =; EstEntreVirgules: EstDetache;
// EstEntreVirgulesOuApresFrontiere: EstDetacheOuEnDebut; EstGenreVariable =;
// EstImmediatementAvant =; EstNombreVariable =; EstOrdinal =;
// EstPositionneSurDernierCoordonne: EstDernierElement;
// EstPositionneSurPremierCoordonne: EstPremierElement; EstVerbe =;
// FilsALien01Ou20: EstFilsMarqueOuCooc; FilsEstMarque: EstFilsMarque;
// FinitLaPhrase =; FinitParNoyauHorsMarques: FilsDroitsTousMarques;
// FinitParNoyauHorsMarques20: FilsDroitsTousAdmis; FinitParVirgule =;
// FonctionsFilsParmi, FonctionsFilsDroitsParmi, FonctionsFilsGauchesParmi =
// (the codes as a typed list, its count taken from it);
// IntroducteurEstDeCategorie =; IntroducteurEstLexie =; MarquesCompatibles:
// EstCompatibleAvecMarques; ModifieIndicateursMotNoyau: MetsIndicateurs;
// MotNoyauDonneEtat208 =; NoyauAIndicateurLexie2: DonneOctetLexie2() != 0;
// Precede = (static, two nodes); PremierFilsGaucheSatisfaisant:
// DonneFilsGaucheSatisfaisantCode; PremierFilsSatisfait:
// DonneFilsSatisfaisant; PremierMotEstCategorie =;
// PremierNoeudDuDernierFilsDroitSatisfait: PremierNoeudDuFilsDroitSatisfait;
// PremierNoeudSatisfait =; PremierNoeudSatisfaitAvec =;
// SansComplementsHorsDeterminants: FilsGauchesAdmisSelonBis; SansFils:
// SansFilsSignificatif; SansFilsDroits: SansFilsDroit; SansFilsGauches:
// SansFilsGauche; SansFilsHorsDeterminantsEtPauses: FilsGauchesAdmisSelon;
// SansMarques18F00000 = (engine/parse/RequetesNoeud.h);
// TransmetMarquesSiCompatibles: TransmetMarquesSiCompatible (always true);
// UnDescendantDroitSatisfait: UnFilsDroitSatisfaitDansSousArbre;
// UnDescendantDroitSatisfaitAvecFonction: UnFilsDroitSatisfaitCodeDansSousArbre;
// UnDescendantSatisfait: UnFilsSatisfaitDansSousArbre;
// UnDescendantSatisfaitAvec: UnFilsSatisfaitAvecDansSousArbre (the other
// node as the value); UnDescendantSatisfaitAvecFonction:
// UnFilsSatisfaitAvecCodeDansSousArbre; UnFilsDroitSatisfait =;
// UnFilsDroitSatisfaitAvec: UnFilsDroitSatisfaitAvecCode;
// UnFilsDroitSatisfaitAvecFonction: UnFilsDroitSatisfaitCode;
// UnFilsDroitSatisfaitRecursif: UnFilsDroitSatisfaitAvecCodeDansSousArbre;
// UnFilsGaucheSatisfait =; UnFilsGaucheSatisfaitAvec:
// UnFilsGaucheSatisfaitAvecCode; UnFilsGaucheSatisfaitAvecFonction:
// UnFilsGaucheSatisfaitCode; UnFilsGaucheSatisfaitRecursif:
// UnFilsGaucheSatisfaitAvecCodeDansSousArbre; UnFilsSatisfait =;
// UnFilsSatisfaitAvec =; UnFilsSatisfaitAvecArgumentEtFonction and
// UnFilsSatisfaitAvecFonction: UnFilsSatisfaitAvecCode;
// UnFilsSatisfaitRecursif: UnFilsSatisfaitAvecCodeDansSousArbre.
//
// Other names: NoyauPasseTest364: SArbre::AMajusculeSignificative;
// SauveEtatCandidat and RestaureEtatCandidat: SauveCandidat and
// RestaureCandidat (engine/parse/CandidatArbre.h); SontMarquesIncompatibles
// = (engine/parse/ServicesArbreParse.h); DonneAnalyseurCourant and
// Analyseur =; EstCardinalNonChiffreSans1137, EstCardinalNonChiffreNonUn and
// NoyauEstCardinalHorsLexie1137NonUn = (PredicatsCardinaux.h);
// TableClassesDeCategories: the table of engine/words/ClassesCategories;
// EstVerbeParticipeAdmis and FonctionAdmiseParNoeud = (AdmissionsPhrase.h:
// the participle admission of the sentence-level rules answers through an
// installed test). Not given yet: SArbre::ValideCooccurrences (the
// validation of a node's cooccurrence candidates for a function), whose
// body is not known here.
//
// The last conditions and attachment predicates name further operations;
// under their names (same notation):
//
// Word (Mot::): ADrapeauLexie0, ADrapeauLexie1, ADrapeauLexie2:
// DonneOctetLexie0, 1, 2() != 0 (NoyauPasseTestLexical: the same on the head
// word); ChercheLectureSatisfaisant = (the reading itself counts);
// ChercheMotSuivantLointain: ChercheMotApres; EstAdverbeEnMent: FinitParMent;
// EstCategorie71Ou100DeLongueur: EstNombreDeLongueur; EstNiveau3: ANiveau3;
// EstNiveau5: ANiveau5; EstNombreAutreQueUn: EstNombreEcrit;
// EstNombreDe4Ou2Caracteres: EstNombreDeLongueur4Ou2; EstParticipeConvenant:
// EstParticipeFinaleConsonne; FormeCanoniqueContient: FormeLexieContient;
// FormeCanoniqueContientEspace: FormeLexieContientEspace; EstMarqueG = (no
// reading carries flag G).
//
// Coordination (Coordonnant::): ADependantPartageADroite,
// ADependantPartageAGauche =; APlusDeDeuxConjoints: DonneNbCoordonnes() > 2;
// EstDernierConjointEvalue: EstCoordination() && EstDernierElement() (a
// plain node's EstDernierElement is true, this test false);
// TousLesCoordonnesSatisfont: TousCoordonnesSatisfontAvec (each conjunct
// with the other node).
//
// Node (SArbre::): AccepteCooccurrenceDuNoyau = (the entry question of a
// cooccurrence search); AFilsFinalDeFonctionEtCategorie:
// AFilsDroitDeFonctionEtCategorie (the trailing right entries, 0x1000);
// ALectureEnglobante: AMotEnglobant; AppelleConditionRegle: AppelleCondition;
// BordDroitNonMarqueSatisfaitAvec, BordDroitSatisfaitAvec,
// BordDroitSatisfaitAvecNoeud =; BordDroitSatisfaitSelonFonction:
// BordDroitSatisfaitCode; CategoriesFilsDroitsParmiV = (a typed list);
// CategoriesFilsGauchesParmiV: CategoriesFilsGauchesVerbeParmiV (the verbal
// test, up to the auxiliary); CategoriesFilsGauchesTousParmiV:
// CategoriesFilsGauchesParmiV; ChaineGaucheSatisfait: BordGaucheSatisfait;
// ChaineGaucheSatisfaitAvecNoeud: BordGaucheSatisfaitAvecNoeud;
// ChaineGaucheSatisfaitSelonFonction: BordGaucheSatisfaitCode (with a node:
// BordGaucheSatisfaitAvecNoeudEtCode); ChercheDependantDroitFinalDeFonction:
// ChercheDescendantDroitDeFonction; ChercheDescendantDroit: ChercheADroite;
// ChercheMotPrecedentAvec = (the predicate given the other node, where
// ChercheMotPrecedentRelatif gives a word); ChercheNoeudDeRattachement =;
// ChercheSurBordDroit: ChercheBordDroitSatisfaisant;
// CompteFilsDroitsDeFonction: NombreFilsDroitsDeFonctionEgal;
// CompteMotsDroits: CompteMotsADroite; ConstruitNoeudDeCooc:
// AttacheParCooccurrenceSelonRegle; DernierDependantDeFonction:
// DonneDernierFilsDroitSiFonction; DonneFilsDeFonctionEtMarques,
// DonneFilsGaucheSatisfaisant =; DonneFilsDroitDrapeau2 =;
// DonneFilsInitialSatisfaisantSelonFonction: DonneFilsGaucheSatisfaisantCode
// (the leading left entries, 0x800); DonneFilsSatisfaisantSelonFonction:
// DonneFilsSatisfaisantCode; DonneFonctionPremierDependant =;
// DonneNiemeFilsGauche: DonneFilsGaucheDeRang; DonneTempsVerbe: DonneTemps;
// EstCoordinationDrapeau20: ADrapeauCoordination5; EstCoordinationSorte1:
// EstCoordinationDeSorte1; EstParticipePasseSeul =; EvalueConditionRegle:
// VerifieConditionRegle; IntersecteCooccurrences: ChercheCooccurrenceAvec;
// NAQueDesDependantsDroitsMarques: FilsDroitsTousAdmis (marked, 0x20 or
// function 294); NAQueDesFilsGauchesDeterminants =; NoyauAIndicateur34:
// AIndicateur34; NoyauAIndicateur35: AIndicateur35; NoyauEstMarqueG =;
// Satisfait, SatisfaitAvec =; SatisfaitAvecArguments: SatisfaitAvec;
// UnDescendantDroitSatisfaitSelonFonction:
// UnFilsDroitSatisfaitCodeDansSousArbre; UnFilsDroitSatisfaitSelonFonction:
// UnFilsDroitSatisfaitAvecCode; UnFilsGaucheSatisfaitSelonFonction:
// UnFilsGaucheSatisfaitAvecCode.
//
// Free node tests: AAutreLectureMarquee, DonneCodeSemantique,
// PremierElementSatisfaitAvecFonction, PremierFilsDroitCommencePar,
// RelationCoocOuverte = (below); AppliqueRegleCooc: EssaieCooccurrences
// (engine/parse/AnalyseurCoocs.h); DonneNombreDeMotsAvant:
// SArbre::CompteJetonsAvant; EstIncisePonctueeOuFrontiere:
// SArbre::EstDetacheOuEnDebut; NoyauEstLexie110Ou185 =
// (engine/parse/RequetesNoeud.h); NoyauVerbalCommenceLeNoeud:
// SArbre::CommenceParSonVerbe; EstIleOuRegionPlurielle,
// EstNomDeRegionMasculin, NoyauEstLocaliteOuIleSinguliere =
// (engine/predicates/NoeudsPositionsEtRelations.h).
//
// Candidate and pair (Analyseur::, the fields of EtatCandidat,
// engine/parse/CandidatArbre.h): maCategorieCandidat: categorie;
// monPoidsCandidat: facteurPoids; mesMarquesCandidat: marquesAAjouter;
// mesMarquesRetireesCandidat: marquesARetirer;
// mesMarquesSecondairesCandidat: marquesEtatAAjouter;
// mesMarquesSecondairesRetireesCandidat: marquesEtatARetirer;
// mesIndicateursCandidat: drapeauxAnalyseur (copied to the node built:
// SArbre::DonneIndicateursNoeud); mesIndicateursRegle: indicateursRegle;
// mesRelationsCoocPaire: DonneSortesSatisfaites(0) and its indicated copy
// DonneSortesSatisfaites(1); mesIndicateursPhrase: DonneDrapeauPhrase();
// monIndicateurPaire: monOctetPaire (set after a rule whose candidate gave
// the new entry its mark).
//
// Lexicon: DonneFonctionRelationCooc: DonneFonctionDeRelation
// (engine/lexicon/CoocNoeud.h); SCoocs::Intersecte: SCoocs::Rattache.
// Settings: Prefs: the analyser's copy of the settings of the sentence,
// DonneReglagesPredicats() (region and habilete in auteur, genreJe in
// pronoms).

// Tests, weighing steps and candidate helpers the later conditions name (name:
// code name, by the header or table that declares it; "~" where the code's test
// differs in a point given after it). Frame
// (engine/rules/frame/CadreConditions.h): AjouteMarque4SiIndicateurPhrase8:
// AjouteMarqueSecondaire4SiDrapeauPhrase8; PropageMarqueGenreDeterminant:
// RetireMarque0x2000000SiGenreAccorde; FixeCategorieVerbe:
// AjouteMarque0x8000EtCategorieVerbe; PondereSelonRelations10Et40:
// PondereSelonCooccurrencesPaire. Conditions (engine/rules/conditions/):
// BordDroitAccepteComplementIntroduit: DescendantDroitAccepteAutre.
// AccordSujetVerbe.h: Pronom113AdmisSelonNombre:
// NoyauEstLexie250Ou366OuPersonne4; DependantAdmisSelonNombre:
// SujetCompatibleAvecApostrophe. PonderationsCommunes.h:
// VerifieEpitheteDeLexie469: PondereSiClasse632NonFeminin; AccordeDeterminants
// ~ PondereDeterminantsDiscordants (a cardinal determiner against a singular
// one: NoyauEstCardinalHorsLexie1137NonUn; the trait-1072 exception:
// NoyauATrait1072EtValeur218Egale32); AccepteSujetApresComplement137:
// VerifieApposition137Semantique1641; AFils106HorsNombre100:
// PondereNombreAvecComplement106; PondereEnFinDePhrase35:
// PondereSiEnFinDePhrase; PondereCategorie376Temps4:
// PondereSiCategorie376Personne4; VerifieModeEtSujet469:
// PondereSujet469EtMarque64; AComplement19Admis148: EstProposition19Introduite;
// PondereSelonSemantiqueSujet: PondereSiSemantiquesDifferentes;
// VerifieParticipePresentApresConjonction129:
// PondereSiPrecedeDePronomIndefini1434; PondereComplements85SelonAccord:
// PondereChaineComplements85 (AccordeAvecComplement: AccordeAdjectifEtNom);
// PondereEpitheteSelonPauses ~ PondereSelonAdjectifSemantique1547 (its fixed
// tests: MotEstMarque315 for the weight 85); PondereEpitheteSelonComplement:
// PondereSelonAutreLecture43; ObjetNominalJouxteDependant:
// PondereNomContiguSansComplement. FilsParFonction.h, VerbesFinis.h and
// admissions/PredicatsSurAdmissions.h: EpitheteDuComplementDesaccordee:
// AComplement137AccepteAutre; VerifieMarque10Complement:
// VerifieMarque16SiRequise; VerifieIncise283 ~ EstVerbeAvecMarque64Admis (the
// function the node admits, FonctionAdmiseParNoeud, in place of its
// complements; the fixed test: EstLexie110SingulierAvecFilsGaucheAdmis);
// ExclutComplementTempsAntepose ~ EstLexie696NumeralOuSemantique1664 (the bit
// 0x40 read in the sentence's flag byte; the determiner test:
// NoyauEstLexie696AvecDeterminantNumeral). LexiesConnuesEntourage.h:
// AComplement19Precede148: EstComplement19Lexie874Ou813Avant;
// AutreLectureDeterminantDevant636: EstLectureDeterminantAvantClasse636Ou405;
// Lexie1043AvecSujet200: EstLexie1043AvecSujetLexie200Singulier;
// NoyauCategorie391Lexie803: EstNoeud391Lexie803AvecComplement481Ou424;
// NoyauLexie696AvecNombre: NoyauEstLexie696AvecDeterminantNumeral;
// AComplement82Concurrent: AComplement82Lexie217SansAutre; Lexie1055Introduit:
// EstBordDroitLexie690ApresLexie1055; EstIntroduitPar166Nom ~
// EstComplement223Lexie166AvecNom (its fixed test:
// EstNomDeRoleSansLectureParticipePresent, and the right edge).
// LexiesConnuesNoyau.h: NoyauEst287AvecFils119OuLexie597OuLexie277Ou234 ~
// EstLexie597OuNoeud287Avec119; NoyauSemantique1711AvecAttribut:
// EstSemantique1711AvecLexie150_996_1092_981; Lexie326EnDebutSansFin:
// NoyauEstLexie326EnDebutAutreNonFinal; EstLexie237AvecDeterminant:
// EstLexie237DetermineParCardinal; EstLexie117Etendu:
// EstLexie117OuDemonstratif119. FilsParFonction.h: EstFonction19Categorie173:
// EstFonction19Conjonction173; VerifieSens1524_1811_1647:
// EstDebutNomPropreSans134; AComplementDroit36Particulier:
// AComplementDroit36Admis; AEpithete294Trait1263:
// ComplementDroit137AAutreLecture1263; EstQuantifiantOuDeterminant583:
// AutreClasse583OuFilsGauche197; DependantDroitSuitFils74:
// ComplementDirectContigu; EstFilsDroitApres:
// EstFilsApresAutreNonPronomNiNegation; EstFilsMemeDebutPronom ~
// EstFilsMemeDebutInterrogatif (its further tests: categories 141, 137, 139,
// 144); AComplementAdverbialAvantVerbe: AFilsAvantNoyauVerbalCirconstanciel;
// ComplementDetermineSelonFinale: EstLexie468FinalOuDetermine;
// NomAvecComplementsDroitsNominaux: ComplementsNominauxAdmis;
// EstLexie616FinalAvantClasse636 asks the marks 0x18F00000 of the other node
// where EstVerbeSansDroitAvant636 (EtapesBaseRegles.h) asks none of them.
// NoeudsTetesCategories.h: EstNombreDeNumero: EstNumeroAvecComplementsAdmis;
// TeteAccepteElementIncident: EstNoeudNominalAdmis; EstNombreCourtSeul:
// EstNombreA4Ou5ChiffresSansFils; ComplementEstNomNonAmbigu ~
// EstNomAvecAutreNonAmbigu; EstComplement35Semantique1677 ~
// EstAdverbeOuNomDeQuantite; NomSansDependantDroit: EstNomFinissantAuNoyau.
// PredicatsCoordination.h: EstCoordinationSorte4Ou8:
// EstCoordinationDeGenre8Ou4; EstCoordinationSorte1OuMarque1000000:
// EstCoordinationGenre1OuMarque24; EpitheteDetacheeAvantVerbeBloquee ~
// VerifieMarque0x10SiConjoint (its fixed right-edge test: a node of category
// 269); PondereNomsCoordonnes ~ PondereAccordDeCoordination (the fixed tests of
// the conjuncts are its own). PredicatsPaires.h: AccordeEnNombreSelonLexie1137:
// EstLexie1137AccordeEnNombre; DernierDependant39MemeLexie:
// MemeLexieQueApposition39; EstLexie202AvecDeterminantCommun ~
// EstLexie202AvecPersonneCommune (the determiner test:
// EstDeterminant110Trait1072Pluriel); GenresDisjoints: GenresIncompatibles;
// MemeLexieQueAutre: MemeLexie; MemeAdverbeRepete: MemeAdverbeQueAutre;
// EstNomMemeNombre: EstNomNombreCompatible. PositionsEtVerbes.h:
// VerifieSujetOuFils258: VerifieSujetOuAjouteMarque64;
// VerifieModeEtDebutDeVerbe: EstVerbeFiniAvecSujetOuPremierPronom;
// DependantDevantIntroducteur405Ou407 ~ EstNombreIntroduitApresLexie277 (its
// lexeme tests: 277, 234, 278); EstNomTrait1183A1187SansNombreAvant:
// EstNomDeTitreSansNombrePrecedent. VerbesFinis.h: PeutAvoirSujetReel:
// VerbeAUnSujetAdmissible; VerifieModeSansAuxiliaire:
// EstVerbeFiniSimpleSansFilsDroit. TestsMotsVoisins.h: MotNomAccordeAvec:
// MotEstNomAccordeAvecNoeud. Conditions (engine/rules/conditions/):
// PondereParticipePresentComplement: PondereSelonLecturesEtObjet74;
// VerifieAdverbeDePhrase1160: EstAdverbe1160EnDebutAdmis. Word rows (tables/):
// MotPeutSuivreIncise: MotEstConjonctionHorsLexies;
// MotEstVerbeOuCategorie152a175: MotEstFinDeProposition;
// MotEstAdverbeTrait1015: MotEstAdverbeATrait1015; MotEstNomTrait211:
// MotEstNomATrait211; EstAdjectif129Trait2537: MotEstPronomIndefiniATrait2537;
// MotEstNomDeLocalite: MotEstNomPropreSemantique1524;
// MotEstInfinitifApresNegation: MotEstInfinitifApresPronomsOuNegation;
// MotEstCategorie185SuiviDeNombre: MotEstDeuxPointsAvantNombre;
// EstNombreCinqCaracteres ~ MotEstNombreA5Chiffres (a number read as a year,
// 100, counts too); MotEstDebutDeLocution ~ MotEstCategorie14_15_55_57 (the
// further category: 57). Node rows (tables/): AFils91Lexie176:
// EstComplement91Lexie176; AFilsGauche18Lexie108Ou326:
// EstComplement18Lexie108Ou326; EstLexie597Ou277Introduit:
// EstLexie597OuLexie277AvecIntroducteur227; EstLexie673AvecFils36Ou193:
// EstLexie673AvecComplement36Ou193; EstCardinalOuLexie1139Simple:
// EstCardinalOuLexie1139NonMarque; NoyauEstLexie206DeNiveau1a4:
// NoyauEstLexie206AvecValeur529. Predicates (engine/predicates/):
// EstEnsemble591OuCategorie563Ou221: EstEnsemble591Ou563OuNoeud221Introduit;
// NoyauEstPronom108Ou148: NoyauEstPronomPersonnel108Ou148;
// EstGroupe437Ou328NominalAdmis: NoyauEstLexie776OuIntroduitSemantique1677;
// NoyauEstConjonction155: NoyauEstCategorie155; NoyauCommenceParVoyelle:
// NoyauCommenceParLettreSpeciale; EstNomSemantique1862:
// NoyauEstNomSemantique1862; EstCategorieArbre314: EstCategorie314;
// DeterminantPluralOuComplement137_138_248: EstDeterminePlurielAvecComplement;
// MotEstSubordonnant170OuClasse: MotEstConjonctionDeSubordination170
// (engine/predicates/mots; its fixed category test answers false).
// The conditions of the adjective's introduced complements, of the real
// subject and of the introducers (engine/rules/conditions/
// ComplementsIntroduits.h, SujetsEtIntroducteurs.h): AccepteSelonTrait974:
// NoyauATrait974EnFinOuMarque512 (ConditionsNominales.h);
// IntroducteurEstLexie555Ou284AvecFils23:
// IntroducteurEstLexie555Ou284AvecModifieur1022 (PausesCategories.h);
// AComplement137Ou248ApresLexie673Ou803:
// EstLexie673Ou803AvecComplementOuTrait193, EstCoordinationPonderee2126:
// EstSansTrait2126AvecLectureInfinitive (its fixed reading test:
// MotEstInfinitifAvecDrapeauLexieVerbe), Refuse424Ou151SansTrait:
// EstNoeud424OuVerbeSansTrait2525 (TraitsLexicaux.h); EstSuiviDeComplement189:
// PrecedeNomTrait2058AvecLexie189 (DeterminantsNombres.h); EstIncisePonctuee:
// SArbre::EstDetache; ARelationCooc: SArbre::ADrapeauCoocs (the filled
// relations); DonneCodeValeur: Mot::DonnePersonnesLexie (the value of trait
// 442); MotEstInfinitifVerbal: MotEstVerbeInfinitif. Mot::EstMarqueA: no
// reading records flag A (false); GenreIncompatibleAvecAutreLecture is its
// row (GenresDisjointsAvecAutreLecture); NombreIncompatibleAvecAutreLecture:
// NombresIncompatiblesSansExceptions (AccordSujetVerbe.h: its word-level
// test, its two fixed cases, the number masks and the reading of the same
// form).

// The questions of the second part of the rule base that the last conditions
// ask, by the names they give them (name: code name, by the header or table
// that declares it; "~" where the code's test differs in a point given after
// it; the code's test holds). AccordSujetVerbe.h: AccordSujetVerbePossible:
// VerifieAccordSujetVerbe (the two-node agreement with its coordinations,
// the lexemes 1168, 883, 110, 185 and 104 and its weights 50, 75 and 85 %;
// VerifieAccordPersonnesNombres is its step on given masks, which neither
// weighs nor reads a coordination); RetireMarque80SiAdverbeNegatif:
// PrepareRetraitMarque80SiLexie874; VerifiePronomComplement:
// VerifieSujetInverse; VerifieSujetDevantVerbe: VerifieAccordAvecPronomSujet.
// AdmissionsTetes.h: RefuseDeterminantCardinal: AccepteComplementAntepose.
// Appositions.h: ExclutAppositionNominale: AdmetApposition39.
// ComplementsVerbe.h: Adverbe1039AvecSuite: MotSuivantConvientATrait1039;
// SujetPermetEpithete: EstNonParticipeAvecComplement. DeterminantsNombres.h:
// AEpitheteTrait975AvantNombre: AComplement137Trait975EtCardinal;
// EstGroupeTemporel871OuQuantifie: EstLexie871Determine116OuQuantifie;
// EstQuantifie268Ou52: AdmetFonction268Ou52SurCardinal;
// NoyauCategorie87OuTrait996OuComplement85Classe634: EstNomQuantifiable;
// NoyauDeterminantOuLexie206: EstLexie206OuDeterminant1066Sans277;
// VerifieLexie287AvecDeterminant: EstLexie287SansFilsApresQuantite (the head as
// its node, the dependant as its other). FinsDePhrase.h: FinDePhraseAdmise:
// AdmetFinDePhrase219; NoyauEnDebutAvantPonctuation:
// AdmetFinDePhraseApresDebut; PropositionEstComplete ~ AdmetFinDePhraseVerbale
// (its weight 80 % asks EstInfinitifSansIntroducteur where the line names
// EstVerbeEnErAvecVous); VerifieAdverbeEtTete: EstInterjectionAdmiseSelonAutre;
// VerifieAttacheAuVerbe: AdmetSujetInverse; VerifieAttacheAuVerbeSimple:
// AdmetSujetInverseSansPoids; VerifieAttacheAuVerbeStricte:
// AdmetSujetInverseAvecPoids. FormesGroupeNominal.h: EstMiseEnEvidencePossible:
// EstPronom129OuNomSansDeterminant; NoyauDetermineParTraits1066_1068_1072:
// EstNomDeterminePourApposition (the attachment predicates ask it too); EstNomTrait1204Ou1367AvecComplements ~
// EstTrait1204Ou1367AvecComplements138_137_110 (with `virgules` clear; the
// children of function 138, 110 and 137 pass its further tests);
// ExclutNombreApresNom: EstNomPropreOuNomSansDeterminant;
// NoyauATrait1185Ou1186AvecComplements:
// EstTrait1185OuLexie1086_1087AvecComplementAdmis; VerifieNomTrait372:
// EstTrait372Admis. LexiesConnuesEntourage.h:
// ComplementLexie277OuAdjectifAvecFils23:
// EstComplement18Lexie277OuAdjectifNieSansComplement; EstDeterminePar960 ~
// EstLexie960DetermineTrait1066Sans (the determiner's fixed tests: trait 1066,
// ending where the node begins, and no adjective or participle after the node);
// EstIncise1177EnBordDePhrase: EstEnDebutTrait1177AvecAutreEnFin;
// EstLexie607ParticipeAvecComplements:
// EstParticipePasse208Lexie607AvecComplements; NomSens1664SansDependant:
// EstNom1664OuLexie591_434AvantCardinal8Ou15. LexiesConnuesNoyau.h:
// EstEtreSuiviDeLexie287: EstLexie185AvantLexie287;
// EstLexie451Ou450SuiviDeLexie150: EstLexie451Ou450AvantLexie150;
// EstLexie506OuNombreSuperieurA999: EstLexie506OuGrandNombre;
// Lexie1128AvecDeterminantSingulier:
// EstLexie1128AvecDeterminant1066MasculinSingulier;
// NoyauATrait1122Ou1168AvecFils138Lexie475Ou755:
// EstAdjectivalAvecModifieur138Lexie475Ou755;
// NoyauLexie273AvecComplement405Colle: EstLexie273AvecComplement85Adjacent.
// PausesCategories.h: EstCategoriePausable: AdmetPauseSelonCategorie;
// EstSegmentPausable: AdmetPauseSelonCategorieStricte;
// IntroducteurEstLexie555Ou284AvecFils23:
// IntroducteurEstLexie555Ou284AvecModifieur1022; NoyauATrait1418AvecFils91:
// EstNoeud131Ou132OuTrait1418Entre12Et227; PauseExclue: EstNoeudRefusantPause.
// TestsLexicauxNoeuds.h: AIntroducteur421SuiviDeMot:
// IntroducteurTrait421NonFinal; AdverbeDevantNom45Trait374:
// PrecedeNomAmbiguTrait374 (the dependant as its node, the head as its other);
// AdverbeTrait1018AvantLexie813Ou108: EstTrait1018EtLexie813Ou108SansFils;
// EstNoeudTrait2013OuSujetParticipe: ATrait2013OuNoeud521OuParticipe270;
// EstPaireLexicaleFigee ~ EstPronom109OuTrait1439_1437AvecLexie (with the bool,
// 0x20000 is a mark the new node does not inherit, not an indicator bit);
// PronomDemonstratifTrait1437SansDroite:
// EstNoeud120Ou121Trait1437FinissantAuNoyau; VerbeATraits1280Et1289AvecFils74:
// EstTrait1280Et1289AvecFils74. TraitsLexicaux.h: AAdverbeGauche23Particulier:
// EstPrecedeComplement23Adverbial; AComplement137Ou248ApresLexie673Ou803:
// EstLexie673Ou803AvecComplementOuTrait193; AComplementAdjectival45:
// AComplement45Adjectif51Trait; AdjectifNonAdmisParTraits:
// EstTrait980OuSansComplement82; Adverbe36Ou37SansTrait1047:
// EstNoeud36Ou37SansTrait1047; AdverbeTrait374NeutreApresVerbe2658:
// EstTrait374Valeur128AvecTrait2658; BloqueDependantAdverbial:
// EstMarqueOuCompletOuSansTrait1026Ni1027; EstComplementAdverbial278:
// EstNoeud368OuComplement84; EstCoordinationPonderee2126:
// EstSansTrait2126AvecLectureInfinitive; EstIntroduitDevantDeterminant1066:
// EstIntroduitMemeDebutDetermine1066; EstNegation185Admise:
// EstTrait1368OuLexie874Ou326; EstNoeud36Ou37FermeSansTrait1040:
// EstNoeud36Ou37SansTrait1040; EstNoeud36Ou37Ou287SansTrait1046:
// EstNoeud36_37_287SansTrait1046; EstTrait1451OuSelonHabilete:
// EstTrait1451OuTrait1037Sans1036; Refuse424Ou151SansTrait:
// EstNoeud424OuVerbeSansTrait2525; Trait374SansDroit: EstTrait374SansLexie1112.
// VerbesFinis.h: BloqueComplementPostpose:
// EstVerbeOuParticipeSansComplementNominal; EstComplementInciseOuIntroduit267:
// EstInfinitifIntroduitAdmis; ExclutParticipePresent: ParticipePresentDouteux;
// VerifieVerbeAvecMode: VerifieVerbeFiniSansComplement.
// conditions/AdmissionComparatif.h: VerifiePlaceAdverbe: AdmetComparatif.
// conditions/AppositionApresPause.h: EstBloqueApostrophe:
// RefuseAppositionApresPause. conditions/ComplementsSelonDecisions.h:
// EstAttachementParticulier: EstComplementDeNomAdmis (the swap flag as
// `inverser`; the weight its last pair test, Cond161Minutes, may give is
// undone); EstComplementTrait1016Ou375Place: AdmetComplementTrait1016;
// EstSuiviDeComplement189: PrecedeNomTrait2058AvecLexie189;
// ExclutAdverbeAntepose: ExclutComplementTrait1344; NomCompatibleAvecDependant:
// NomAccordeAvecDependant; NoyauEstLexie185AvecComplement268Cooc4:
// EstLexie185AvecComplement268; VerifieAdverbeDeVerbe36 ~
// AdmetComplementVerbeTrait1044 (the 0x20000 of lexeme 108 is a mark the new
// node does not inherit, not an indicator bit);
// VerifieComplementApresVerbeLexie1093: PondereComplementVerbal58;
// VerifieComplementMisEnEvidence: PondereNomQuantifiable129.
// conditions/DecisionsComplements.h: EpitheteDetacheePossible:
// EstComplementNominalPostpose; ExclutApposition511: EstDateOuNoeud350Admis;
// TeteAdverbialeCompatible: EstNoeudAdmettantAdjectif;
// VerifieAttributParCategorie: EstAdjectivalAdmis;
// VerifieComplementIntroduitParAdverbe: EstAdjectifAdmisParNoeud;
// VerifieIntroducteurAdverbial ~ EstAdverbeAdmisApresPreposition (the
// introducer is its second node, the adverb its first);
// VerifieIsolementApostrophe: EstComplementCirconstanciel.
// conditions/PonderationsComplements.h: EstParticipePresentAdmis:
// EstParticipePresentPlausible; PondereComplementNominalDetermine:
// PondereComplementNomQuantifiable64 (the complement first);
// PondereComplementNominalIntroduit227 ~ PondereComplementVerbal64 (the
// verb-before-636 test is EstLexie616FinalAvantClasse636);
// PondereComplementNominalSelonTraits191 ~ PondereComplementVerbal58Bis (it
// answers nothing (the line's answer is true)); VerifieComplementDeNom:
// AdmetComplementDeNomSansArticle; VerifieComplementIntroduitDuNom:
// PondereComplementNom91; VerifieDependant324: AdmetCorrelative238.
// tables/NoeudsTraitsEtLexies.membres: AFilsDroit277Trait1290:
// AFils277Trait1290; AdverbeTrait1016SansDependants:
// EstAdverbe35Trait1016SansFils; EstAdverbeEnMent (node):
// EstVideAvecTrait1037Ou1017; EstAdverbeTrait1016: EstAdverbe35Trait1016;
// EstCategorie367AvecComplement84Trait1290:
// EstNoeud367AvecComplement84De492Trait1290; EstCategorie384IntroduitLexie166:
// EstNoeud384Interjection1Trait1094AvecIntroducteur166;
// EstGroupe270ParticipeAvecFils253Trait1035: EstParticipeSujet270Trait1035;
// EstSansDependantTrait1052: EstVideAvecTrait1052; EstVerbeTrait2681SansCooc2:
// EstVerbeTrait2681SansCooccurrence2; NoyauATrait990Ou981Ou982:
// EstTrait990_981_982; NoyauEstNomPropre68ATrait1218: EstNomPropre68Trait1218;
// NoyauNonParticipeATrait1003Ou1002: EstSansCategorie208AvecTrait1003Ou1002;
// RefuseAppositionTrait1108 ~ NoyauATrait1108 (on the head; the further tests
// are not given); Trait2537SaufLexies287Et781: EstTrait2537Hors287Ou781.
// tables/NoyauxLexiesConnues.membres: EstLexie1137OuLexie1139Simple:
// EstLexie1137OuLexie1139NonMarque; EstLexie185SansCooc4OuSans45:
// EstLexie185AvecDrapeau4SansNom; EstLexie519AvecEpithete:
// EstLexie519AvecComplement137Ou248; NoyauEstLexie185Ou922Ou1056Ou1042:
// EstLexie185_922_1056_1042; NoyauEstLexie469Singulier: EstLexie469Singulier;
// NoyauEstLexie474A567AvecComplement41 ~
// EstLexie474_482_492_567_493_481AvecNombre41 (without the bool; every child of
// function 41). the rule conditions
// (engine/rules/regles/ConditionsEcrites-*.liste): AccepteComplement104 ~
// Cond104PronomComplement403 (its 0x40000 is a mark the new node does not
// inherit (AjouteMarquesNonHeritees), not an indicator bit);
// EstAdverbe35Trait2071: Cond178NomAdverbeEmotif;
// EstTrait1012DevantComplement1107Seul: Cond191AdverbeNom; ExclutApposition109:
// Cond195GroupeApresPronom; PeutEtreEpitheteDetacheeAvant ~
// Cond57ComplementDuParticipe (the infinitive step is
// EstCategorie469NonMarqueOuCoordinationConjonction164, the fixed complement
// test of 384 EstNomRepeteEnComplement); VerifieAdverbeDeParticipe:
// Cond59ParticipeAdverbe; VerifieDependant18Ou116: Cond141AdverbeInterrogatif;
// VerifieNombreComposeAdditif: Cond14NombreAjoute; VerifieNombresComposes ~
// Cond186NombreCompose (a first number of value 20 or 100 answers before the
// trait-1220 test); VerifieTrait1030AvecSuite: Cond27AdverbeAdverbe.

// The adverbial complements after and before their head
// (conditions/ComplementsAdverbiaux.h) name further operations (same
// notation): EstIncisePonctuee: SArbre::EstDetache; SArbre::ARelationCooc:
// ADrapeauCoocs; SArbre::EstSansDependant: SansFilsSignificatif(false);
// EstLexie1093AuPresent1reSingulier:
// EstLexie1093PresentIndicatifPremierSingulier; EstGroupeDeQuantite (three
// arguments): AnalyseGroupeQuantite (its flags unread);
// EstGroupeSansDeterminantIncise: EstGroupeNominalNu and EstDetache;
// AccepteComplementAntepose (the condition of records 187, 211, 213, 240,
// 268, 313 and 331): AccepteComplement62Antepose, the three-argument
// AccepteComplementAntepose of AdmissionsTetes.h being another test;
// ConditionRattachementProposition: VerifieDependantDeVerbe, installed by
// InstalleBaseRegles; SArbre::ARelationCoocCandidate: ARelationCoocCandidate
// (CoocsAttendues.h); PondereComplementNominalDetermine(C, H):
// PondereComplementNomQuantifiable64(C, H), the complement first (its
// tests of the complement's nature are on its first node);
// MotATrait1223Ou1224Ou1227OuOctetSous78: MotATrait1223Ou1224Ou1227OuPoidsFaible;
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuOctetSous78:
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse;
// Mot::ASensDeTraitSemantique: ATraitSemantiqueQualifie(code, 0);
// "another reading starting at C's token": SArbre::ChercheLectureAuDebut
// without the head word. Not given: MotOuvreGroupe (the weight of the
// postposed gate that asks it is left out) and EstLexie185Mode16Avec24Lexie269
// (it refuses nothing).

// The modifier conditions and the shared complement tests name these tests
// (name: code name): NoyauATrait993Ou1056Ou1033:
// EstComplement156OuNoeud323Trait993_1056_1033 (admissions/AdmissionsVerbales.h);
// SArbre::EstSansDependant:
// SansFilsSignificatif; NoyauEstPrepositionDeterminantOuTraitListe is a row
// of tables/NoeudsBaseRegles.membres over MotEstPrepositionOuNomPropreOuTraitNominal. The epithet
// screening tests name these (engine/rules/conditions/EpithetesApresNom.h):
// NoyauEstLexie822Ou950AvecFils18: NoyauEstLexie822Ou950OuAvecDegre (the
// same test of a noun's modifier 138 before lexeme 973 or a complement 136);
// EstClasse632AvecFils23Categorie29: EstClasse632AvecFilsGauche23Categorie29;
// PondereNomsCoordonnes:
// PondereAccordDeCoordination; SArbre::EstCoordinationSorte4:
// EstCoordinationDeSorte4; SArbre::ChaineGaucheSatisfait:
// BordGaucheSatisfait; "the rightmost descendant": SArbre::DonneDernierNoeud;
// Mot::EstMarqueC: bit 0 of Mot::DonneValeurDrapeau2 (bit 1 of the second
// flag byte); Mot::EstMotSimple: EstMotSimple (engine/predicates/mots/
// LexiesEtMarques.h, Mot::CommenceParMinusculeEnTete).

// The conditions of the appositions, noun complements, adverbial
// complements, comma pauses, apostrophes and the subject taken up
// (conditions/ConditionsAppositions.h, ComplementsDuNom.h,
// ComplementsIntroduits57.h, PausesVirgules.h, ApostrophesEtReprises.h) name
// these (name: code name): PeutPorterCorrelative: NoyauEstComparable;
// AttenteCorrelative20000 and AttenteCorrelative40000:
// EstComparatifMarque20000SansCorrelative and
// EstComparatifMarque40000SansCorrelative (admissions/AdmissionsVerbales.h);
// DeterminantsCompatibles (node, other, their determiners):
// DeterminantsDeMemeQuantite, the two-argument DeterminantsCompatibles of
// engine/predicates/NoeudsConditionsRegles.h being another test;
// AccepteApresMot138: EstPrecedeDeLexie475Ou755 (RelationsEtLiens.h);
// EstBloqueApostrophe: RefuseAppositionApresPause; VerifieIsolementApostrophe:
// EstComplementCirconstanciel; SArbre::FilsEstMarqueOuDiffere:
// SArbre::EstFilsMarqueOuCooc; Lexie1128AvecDeterminantSingulier:
// EstLexie1128AvecDeterminant1066MasculinSingulier. Not given:
// ExclutAppositionVerbale,
// Lexie696AvecNombre, VerifieComplement391DIdentificateur and
// VerifieComplement636DIdentificateur (they pass no node), and the pairing of
// a subject, its verb and the pronoun that takes it up
// (SujetEtComplementCompatibles, engine/rules/PredicatsValidation.h, which
// answers false there too).

#include <cstdint>

#include "engine/parse/SArbre.h"

// Another reading of the head word over the same span carries the lexeme
// mark of its dictionary entry (Mot::ADrapeauLexie).
bool NoyauAAutreLecture297(SArbre* noeud);

// ---- Node tests of the last rule conditions. ----
// The predicate on the node's first child entry (its leftmost one, in the
// order of the child array) and the function of that entry; false for a
// node without children or without a predicate.
bool PremierElementSatisfaitAvecFonction(SArbre* noeud, PredicatCode predicat);
// The node's first right child (the innermost one) exists and its leftmost
// descendant satisfies the predicate.
bool PremierFilsDroitCommencePar(SArbre* noeud, PredicatNoeud predicat);
// The mask shares a bit with the relations still open in the node's
// cooccurrence set; false for a node without one.
bool RelationCoocOuverte(SArbre* noeud, uint16_t masque);
// Another reading of the head word over the same span that passes the
// lexical stage's test of a marked reading: that test is not given here,
// so no reading passes it (false); the compiled lexicon marks no lexeme
// (Mot::EstLexieMarquee and Mot::EstVerbeLexieA answer false).
bool AAutreLectureMarquee(SArbre* noeud);
// The semantic code of the head word for a semantic trait: 0 when the word
// lacks the trait; else the value that the reading keeps for it; failing
// one, for 1645 the gender's (1387 masculine, 1388 feminine), 1389 for
// 1466, 1508, 1509, 1651 and 1780, and 2676 otherwise.
uint16_t DonneCodeSemantique(SArbre* noeud, uint16_t trait);

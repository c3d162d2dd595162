/*
 * Holds the fixed French wording of the glosses in three constant tables and looks it up by
 * numeric code. Each lookup subtracts its table's first code to get a row and returns the entry as
 * written, or an empty answer outside the range. The marks "X", "*" and "|" stay in the text for
 * the caller to resolve. Rows are positional: the code beside each is only a comment, so adding or
 * removing a row shifts the text of each later code. Accented entries need _mr to become Mac Roman
 * bytes; the others are plain ASCII.
 */
#include "dictionaries/articles/glosses/TextesGloses.h"

#include "base/bytes/LitteralMacRoman.h"

namespace {

// Templates of the lexical functions 705 to 956 ("X": the degree word).
const char* const kModeles[kNbModeles] = {
    "X âgé"_mr,               // 705
    "complet",                // 706
    "corpulent",              // 707
    "massif",                 // 708
    "fort",                   // 709
    "apprécié"_mr,            // 710
    "bon",                    // 711
    "intense",                // 712
    "chaud",                  // 713
    "de X quantité"_mr,       // 714
    "rapide",                 // 715
    "comestible",             // 716
    "gros",                   // 717
    "de forme X",             // 718
    "de couleur X",           // 719
    "transparent",            // 720
    "à l'état X"_mr,          // 721
    "heureux",                // 722
    "mobile",                 // 723
    "rigide",                 // 724
    "naturel",                // 725
    "éloigné"_mr,             // 726
    "domestique",             // 727
    "expérimenté"_mr,         // 728
    "beau",                   // 729
    "en vie",                 // 730
    "existant",               // 731
    "noble",                  // 732
    "équilibré"_mr,           // 733
    "agréable"_mr,            // 734
    "précis"_mr,              // 735
    "logique",                // 736
    "fonctionnel",            // 737
    "énergique"_mr,           // 738
    "admissible",             // 739
    "plausible",              // 740
    "facile",                 // 741
    "riche",                  // 742
    "éclatant"_mr,            // 743
    "",                       // 744
    "voyant",                 // 745
    "illuminé"_mr,            // 746
    "haut",                   // 747
    "sain",                   // 748
    "utilisé"_mr,             // 749
    "propre",                 // 750
    "évident"_mr,             // 751
    "convaincu",              // 752
    "sensuel",                // 753
    "expressif",              // 754
    "de teinte X",            // 755
    "substantiel",            // 756
    "net",                    // 757
    "compréhensible"_mr,      // 758
    "cohérent"_mr,            // 759
    "discret",                // 760
    "intéressé"_mr,           // 761
    "digne",                  // 762
    "notable",                // 763
    "continu",                // 764
    "sensible",               // 765
    "élevé"_mr,               // 766
    "couteux",                // 767
    "du même pays"_mr,        // 768
    "ordinaire",              // 769
    "familier",               // 770
    "résistant"_mr,           // 771
    "puissant",               // 772
    "prétentieux"_mr,         // 773
    "élégant"_mr,             // 774
    "intelligent",            // 775
    "fin",                    // 776
    "frais",                  // 777
    "altéré"_mr,              // 778
    "généreux"_mr,            // 779
    "de X conséquence"_mr,    // 780
    "de X fréquence"_mr,      // 781
    "habile",                 // 782
    "autorisé"_mr,            // 783
    "de X importance",        // 784
    "chanceux",               // 785
    "honnête"_mr,             // 786
    "décent"_mr,              // 787
    "poli",                   // 788
    "approprié"_mr,           // 789
    "X",                      // 790
    "équitable"_mr,           // 791
    "",                       // 792
    "raisonnable",            // 793
    "tolérant"_mr,            // 794
    "réussi"_mr,              // 795
    "mortel",                 // 796
    "létal"_mr,               // 797
    "à l’aise"_mr,            // 798
    "légitime"_mr,            // 799
    "légal"_mr,               // 800
    "égale"_mr,               // 801
    "efficace",               // 802
    "d’origine"_mr,           // 803
    "novateur",               // 804
    "spécifique"_mr,          // 805
    "occupé"_mr,              // 806
    "rassasié"_mr,            // 807
    "en gestation",           // 808
    "nuisible",               // 809
    "approbateur",            // 810
    "continent",              // 811
    "embarrassé"_mr,          // 812
    "bienséant"_mr,           // 813
    "responsable",            // 814
    "raffiné"_mr,             // 815
    "évolué"_mr,              // 816
    "ordonné"_mr,             // 817
    "sociable",               // 818
    "fiable",                 // 819
    "rationnel",              // 820
    "complexe",               // 821
    "inquiet",                // 822
    "soigneux",               // 823
    "stérile"_mr,             // 824
    "infectieux",             // 825
    "susceptible",            // 826
    "astreint",               // 827
    "dangereux",              // 828
    "sage",                   // 829
    "mûr"_mr,                 // 830
    "sévère"_mr,              // 831
    "",                       // 832
    "automatique",            // 833
    "dur",                    // 834
    "dense",                  // 835
    "ivre",                   // 836
    "authentique",            // 837
    "vive",                   // 838
    "satisfaisant",           // 839
    "satisfait",              // 840
    "",                       // 841
    "",                       // 842
    "",                       // 843
    "",                       // 844
    "",                       // 845
    "",                       // 846
    "",                       // 847
    "",                       // 848
    "",                       // 849
    "qui se dirige vers X",   // 850
    "",                       // 851
    "",                       // 852
    "",                       // 853
    "",                       // 854
    "",                       // 855
    "",                       // 856
    "",                       // 857
    "célèbre"_mr,             // 858
    "changeant",              // 859
    "",                       // 860
    "",                       // 861
    "",                       // 862
    "différent"_mr,           // 863
    "compatible",             // 864
    "officiel",               // 865
    "préparé"_mr,             // 866
    "fait en",                // 867
    "qui est situé à X"_mr,   // 868
    "qui vient de X",         // 869
    "mobile",                 // 870
    "libre",                  // 871
    "",                       // 872
    "dégagé"_mr,              // 873
    "prolongé"_mr,            // 874
    "articulé à"_mr,          // 875
    "nerveux",                // 876
    "couvert",                // 877
    "",                       // 878
    "superflu",               // 879
    "direct",                 // 880
    "",                       // 881
    "",                       // 882
    "",                       // 883
    "qui protège contre"_mr,  // 884
    "semblable à"_mr,         // 885
    "qui habite",             // 886
    "qui consomme",           // 887
    "courageux",              // 888
    "mince",                  // 889
    "près de"_mr,             // 890
    "vivant",                 // 891
    "prometteur",             // 892
    "",                       // 893
    "",                       // 894
    "",                       // 895
    "",                       // 896
    "",                       // 897
    "",                       // 898
    "",                       // 899
    "",                       // 900
    "",                       // 901
    "",                       // 902
    "Spécialité"_mr,          // 903
    "",                       // 904
    "",                       // 905
    "",                       // 906
    "",                       // 907
    "",                       // 908
    "",                       // 909
    "",                       // 910
    "",                       // 911
    "",                       // 912
    "",                       // 913
    "",                       // 914
    "",                       // 915
    "",                       // 916
    "",                       // 917
    "",                       // 918
    "",                       // 919
    "",                       // 920
    "",                       // 921
    "",                       // 922
    "",                       // 923
    "",                       // 924
    "",                       // 925
    "",                       // 926
    "",                       // 927
    "",                       // 928
    "",                       // 929
    "",                       // 930
    "",                       // 931
    "",                       // 932
    "",                       // 933
    "",                       // 934
    "",                       // 935
    "",                       // 936
    "",                       // 937
    "",                       // 938
    "",                       // 939
    "",                       // 940
    "",                       // 941
    "",                       // 942
    "",                       // 943
    "",                       // 944
    "",                       // 945
    "",                       // 946
    "",                       // 947
    "",                       // 948
    "",                       // 949
    "",                       // 950
    "",                       // 951
    "",                       // 952
    "",                       // 953
    "",                       // 954
    "",                       // 955
    "",                       // 956
};

// Degree words 589 to 704 ("*": a letter dropped before a vowel or h).
const char* const kMotsDegre[kNbMotsDegre] = {
    "",                       // 589
    "très"_mr,                // 590
    "moyennement",            // 591
    "peu",                    // 592
    "assez peu",              // 593
    "assez",                  // 594
    "très peu"_mr,            // 595
    "",                       // 596
    "peu",                    // 597
    "",                       // 598
    "non",                    // 599
    "minimum",                // 600
    "maximum",                // 601
    "ronde",                  // 602
    "longue",                 // 603
    "plate",                  // 604
    "tranchante",             // 605
    "recourbée"_mr,           // 606
    "carrée"_mr,              // 607
    "blanche",                // 608
    "noire",                  // 609
    "grise",                  // 610
    "rose",                   // 611
    "rouge",                  // 612
    "bleue",                  // 613
    "verte",                  // 614
    "orange",                 // 615
    "violette",               // 616
    "brune",                  // 617
    "transparente",           // 618
    "claire",                 // 619
    "opaque",                 // 620
    "foncée"_mr,              // 621
    "privé"_mr,               // 622
    "public",                 // 623
    "concave",                // 624
    "convexe",                // 625
    "inégale"_mr,             // 626
    "effilée"_mr,             // 627
    "",                       // 628
    "",                       // 629
    "",                       // 630
    "",                       // 631
    "",                       // 632
    "ovipare",                // 633
    "vivipare",               // 634
    "l’extérieur"_mr,         // 635
    "l’intérieur"_mr,         // 636
    "la surface",             // 637
    "une grande profondeur",  // 638
    "spiralé"_mr,             // 639
    "triangulaire",           // 640
    "le haut",                // 641
    "le bas",                 // 642
    "très foncé"_mr,          // 643
    "foncé"_mr,               // 644
    "pâle"_mr,                // 645
    "très pâle"_mr,           // 646
    "récent"_mr,              // 647
    "ancien",                 // 648
    "initial",                // 649
    "rayonnante",             // 650
    "",                       // 651
    "ancien",                 // 652
    "en travers",             // 653
    "l’arrière"_mr,           // 654
    "l’avant"_mr,             // 655
    "",                       // 656
    "",                       // 657
    "",                       // 658
    "",                       // 659
    "",                       // 660
    "un endroit habituel",    // 661
    "un endroit inhabituel",  // 662
    "un sens contraire",      // 663
    "le milieu",              // 664
    "",                       // 665
    "",                       // 666
    "",                       // 667
    "assez",                  // 668
    "",                       // 669
    "",                       // 670
    "",                       // 671
    "",                       // 672
    "dernier",                // 673
    "neutre",                 // 674
    "moins",                  // 675
    "plus",                   // 676
    "",                       // 677
    "moyenne",                // 678
    "haute",                  // 679
    "grande",                 // 680
    "basse",                  // 681
    "peu d*e",                // 682
    "petite",                 // 683
    "un endroit variable",    // 684
    "actuel",                 // 685
    "",                       // 686
    "",                       // 687
    "le côté"_mr,             // 688
    "égale"_mr,               // 689
    "abrupt",                 // 690
    "final",                  // 691
    "",                       // 692
    "horizontal",             // 693
    "vertical",               // 694
    "diagonal",               // 695
    "stable",                 // 696
    "trop",                   // 697
    "pas assez",              // 698
    "",                       // 699
    "",                       // 700
    "",                       // 701
    "",                       // 702
    "",                       // 703
    "",                       // 704
};

// Noun phrases of the semantic classes 1454 to 2008 ("|" between the
// singular and the plural), feminine, with the definite article.
const NomClasseSemantique kNomsClasses[kNbClasses] = {
    {"", false, false},                                                    // 1454
    {"abri", false, false},                                                // 1455
    {"accessoire", false, false},                                          // 1456
    {"action", true, false},                                               // 1457
    {"activité"_mr, true, false},                                          // 1458
    {"activité mentale"_mr, true, false},                                  // 1459
    {"adepte", false, false},                                              // 1460
    {"action de tuer", false, false},                                      // 1461
    {"adversaire", false, false},                                          // 1462
    {"aéronef"_mr, false, false},                                          // 1463
    {"allongement", false, false},                                         // 1464
    {"amphibien", false, false},                                           // 1465
    {"animal|animaux", false, false},                                      // 1466
    {"appareil", false, false},                                            // 1467
    {"apparition", true, false},                                           // 1468
    {"appellatif", false, false},                                          // 1469
    {"apprentissage", false, false},                                       // 1470
    {"arachnide", false, false},                                           // 1471
    {"arbre", false, false},                                               // 1472
    {"numéraire"_mr, false, false},                                        // 1473
    {"arme", true, false},                                                 // 1474
    {"arthropode", false, false},                                          // 1475
    {"apparence", true, true},                                             // 1476
    {"astre", false, false},                                               // 1477
    {"atmosphère"_mr, true, true},                                         // 1478
    {"atome", false, false},                                               // 1479
    {"attitude", true, false},                                             // 1480
    {"augmentation", true, false},                                         // 1481
    {"avantage", false, false},                                            // 1482
    {"avion", false, false},                                               // 1483
    {"bâtiment"_mr, false, false},                                         // 1484
    {"matière ligneuse"_mr, false, false},                                 // 1485
    {"boisson", true, false},                                              // 1486
    {"boisson alcoolique", true, false},                                   // 1487
    {"bruit", false, false},                                               // 1488
    {"budget", false, false},                                              // 1489
    {"capital|capitaux", false, false},                                    // 1490
    {"élément d’écriture|éléments d’écriture"_mr, false, false},           // 1491
    {"caractéristique"_mr, true, false},                                   // 1492
    {"nombre", false, false},                                              // 1493
    {"carte à jouer|cartes à jouer"_mr, true, false},                      // 1494
    {"campagne", true, true},                                              // 1495
    {"causation", true, false},                                            // 1496
    {"cause", true, false},                                                // 1497
    {"céréale"_mr, true, false},                                           // 1498
    {"cérémonie"_mr, true, false},                                         // 1499
    {"cervidé"_mr, false, false},                                          // 1500
    {"énoncé"_mr, true, false},                                            // 1501
    {"changement", false, false},                                          // 1502
    {"chant", false, false},                                               // 1503
    {"chapeau|chapeaux", false, false},                                    // 1504
    {"chaussure", true, false},                                            // 1505
    {"chef", false, false},                                                // 1506
    {"passage", false, false},                                             // 1507
    {"cheval|chevaux", false, false},                                      // 1508
    {"chien", false, false},                                               // 1509
    {"chiffre", false, false},                                             // 1510
    {"chose", true, false},                                                // 1511
    {"chose abstraite", true, false},                                      // 1512
    {"chose abstraite organisée"_mr, true, false},                         // 1513
    {"chose ajoutée"_mr, true, false},                                     // 1514
    {"chose associée"_mr, true, false},                                    // 1515
    {"chose complète"_mr, true, false},                                    // 1516
    {"chose concrète"_mr, true, false},                                    // 1517
    {"chose fermante", true, false},                                       // 1518
    {"chose interdite", true, false},                                      // 1519
    {"chose offerte", true, false},                                        // 1520
    {"moyen", false, false},                                               // 1521
    {"chose vendue", true, false},                                         // 1522
    {"ciel|cieux", false, true},                                           // 1523
    {"nom d’agglomération|noms d’agglomération"_mr, false, false},         // 1524
    {"agglomération"_mr, true, false},                                     // 1525
    {"classe", true, false},                                               // 1526
    {"cloison", true, false},                                              // 1527
    {"code", false, false},                                                // 1528
    {"coiffure", true, false},                                             // 1529
    {"commencement", false, false},                                        // 1530
    {"société"_mr, true, false},                                           // 1531
    {"nom de société|noms de société"_mr, false, false},                   // 1532
    {"compétition"_mr, true, false},                                       // 1533
    {"comportement", false, false},                                        // 1534
    {"attention", true, true},                                             // 1535
    {"conduit", false, false},                                             // 1536
    {"configuration", true, false},                                        // 1537
    {"conflit", false, false},                                             // 1538
    {"connaissance", true, false},                                         // 1539
    {"consommation", true, true},                                          // 1540
    {"constellation", true, false},                                        // 1541
    {"construction", true, false},                                         // 1542
    {"contact", false, false},                                             // 1543
    {"contenant", false, false},                                           // 1544
    {"contenu", false, false},                                             // 1545
    {"cosmos", false, false},                                              // 1546
    {"couleur", true, false},                                              // 1547
    {"courrier", false, false},                                            // 1548
    {"cours d’eau|cours d’eau"_mr, false, false},                          // 1549
    {"crime", false, false},                                               // 1550
    {"cuir", false, false},                                                // 1551
    {"danger", false, false},                                              // 1552
    {"danse", true, false},                                                // 1553
    {"décision"_mr, true, false},                                          // 1554
    {"défaut"_mr, false, false},                                           // 1555
    {"défilé"_mr, false, false},                                           // 1556
    {"demande", true, false},                                              // 1557
    {"degré"_mr, false, false},                                            // 1558
    {"dent", true, false},                                                 // 1559
    {"département"_mr, false, false},                                      // 1560
    {"déplacement"_mr, false, false},                                      // 1561
    {"dessin", false, false},                                              // 1562
    {"dessert", false, false},                                             // 1563
    {"dette", true, false},                                                // 1564
    {"Dieu", false, true},                                                 // 1565
    {"différence"_mr, true, false},                                        // 1566
    {"difficulté"_mr, true, false},                                        // 1567
    {"diminution", true, false},                                           // 1568
    {"diplomatie", true, true},                                            // 1569
    {"discours", false, false},                                            // 1570
    {"disparition", true, false},                                          // 1571
    {"dissimulation", true, false},                                        // 1572
    {"divertissement", false, false},                                      // 1573
    {"doctrine", true, false},                                             // 1574
    {"document", false, false},                                            // 1575
    {"domaine", false, false},                                             // 1576
    {"dommage", false, false},                                             // 1577
    {"permission", true, false},                                           // 1578
    {"eau|eaux", true, true},                                              // 1579
    {"échange"_mr, false, false},                                          // 1580
    {"édition"_mr, true, true},                                            // 1581
    {"effort", false, false},                                              // 1582
    {"élément architectural|éléments architecturaux"_mr, false, false},    // 1583
    {"élimination"_mr, true, false},                                       // 1584
    {"embryon", false, false},                                             // 1585
    {"engin spatial|engins spatiaux", false, false},                       // 1586
    {"énergie"_mr, true, false},                                           // 1587
    {"enregistrement", false, false},                                      // 1588
    {"enseignement", false, false},                                        // 1589
    {"entaille", true, false},                                             // 1590
    {"entité immatérielle"_mr, true, false},                               // 1591
    {"entité géographique"_mr, true, false},                               // 1592
    {"entrave", true, false},                                              // 1593
    {"enveloppe", true, false},                                            // 1594
    {"épice"_mr, true, false},                                             // 1595
    {"épreuve"_mr, true, false},                                           // 1596
    {"équidé"_mr, false, false},                                           // 1597
    {"espace", false, false},                                              // 1598
    {"espace de rangement|espaces de rangement", false, false},            // 1599
    {"espace abstrait", false, false},                                     // 1600
    {"esprit", false, true},                                               // 1601
    {"état"_mr, false, false},                                             // 1602
    {"état mental|état mentaux"_mr, false, false},                         // 1603
    {"état physique"_mr, false, false},                                    // 1604
    {"étendue d’eau|étendues d’eau"_mr, true, false},                      // 1605
    {"étoile"_mr, true, false},                                            // 1606
    {"animal évolué|animaux évolués"_mr, false, false},                    // 1607
    {"être légendaire"_mr, false, false},                                  // 1608
    {"être légendaire"_mr, false, false},                                  // 1609
    {"animal légendaire|animaux légendaires"_mr, false, false},            // 1610
    {"être surnaturel"_mr, false, false},                                  // 1611
    {"évaluation"_mr, true, false},                                        // 1612
    {"évènement"_mr, false, false},                                        // 1613
    {"évènement"_mr, false, false},                                        // 1614
    {"exagération"_mr, true, false},                                       // 1615
    {"exception", true, false},                                            // 1616
    {"substance excrétée"_mr, true, false},                                // 1617
    {"exercice", false, false},                                            // 1618
    {"expression", true, false},                                           // 1619
    {"expression scientifique", true, false},                              // 1620
    {"extraction", true, false},                                           // 1621
    {"manière"_mr, false, false},                                          // 1622
    {"faculté"_mr, true, false},                                           // 1623
    {"faculté humaine"_mr, true, false},                                   // 1624
    {"fait", false, false},                                                // 1625
    {"faute", true, false},                                                // 1626
    {"fessier", true, false},                                              // 1627
    {"fête"_mr, true, false},                                              // 1628
    {"feu", false, false},                                                 // 1629
    {"figure", true, false},                                               // 1630
    {"filiation", true, false},                                            // 1631
    {"fleur", true, false},                                                // 1632
    {"fromage", false, false},                                             // 1633
    {"fruit", false, false},                                               // 1634
    {"garantie", true, false},                                             // 1635
    {"gaz|gaz", false, false},                                             // 1636
    {"rôle de chef|rôles de chef"_mr, false, false},                       // 1637
    {"glande", true, false},                                               // 1638
    {"gout", false, false},                                                // 1639
    {"grandeur", true, false},                                             // 1640
    {"habitant", false, false},                                            // 1641
    {"habitation", true, false},                                           // 1642
    {"hiérarchie"_mr, true, false},                                        // 1643
    {"hôtel"_mr, false, false},                                            // 1644
    {"être humain"_mr, false, false},                                      // 1645
    {"idée"_mr, true, false},                                              // 1646
    {"ile", true, false},                                                  // 1647
    {"importance", true, true},                                            // 1648
    {"indication", true, false},                                           // 1649
    {"influence", true, false},                                            // 1650
    {"insecte", false, false},                                             // 1651
    {"instrument", false, false},                                          // 1652
    {"instrument de musique|instruments de musique", false, false},        // 1653
    {"instrument de punition|instruments de punition", false, false},      // 1654
    {"intensification", true, false},                                      // 1655
    {"intensité"_mr, true, false},                                         // 1656
    {"interdiction", true, false},                                         // 1657
    {"interruption", true, false},                                         // 1658
    {"itinéraire"_mr, false, false},                                       // 1659
    {"jeu|jeux", false, false},                                            // 1660
    {"jouet", false, false},                                               // 1661
    {"personne jouant un rôle|personnes jouant un rôle"_mr, true, false},  // 1662
    {"jour ancien", false, false},                                         // 1663
    {"jour", false, false},                                                // 1664
    {"juron", false, false},                                               // 1665
    {"langue", true, false},                                               // 1666
    {"langage informatique", false, false},                                // 1667
    {"langue", true, false},                                               // 1668
    {"légume"_mr, false, false},                                           // 1669
    {"lésion"_mr, true, false},                                            // 1670
    {"lettre", true, false},                                               // 1671
    {"lettre diacritée"_mr, true, false},                                  // 1672
    {"lettre étrangère"_mr, true, false},                                  // 1673
    {"lettre latine", true, false},                                        // 1674
    {"lettre grecque", true, false},                                       // 1675
    {"lien", false, false},                                                // 1676
    {"lieu", false, false},                                                // 1677
    {"trait", false, false},                                               // 1678
    {"limite", true, false},                                               // 1679
    {"liquide", false, false},                                             // 1680
    {"envoi", true, false},                                                // 1681
    {"localisation", true, false},                                         // 1682
    {"lumière"_mr, true, false},                                           // 1683
    {"machine", true, false},                                              // 1684
    {"établissement"_mr, false, false},                                    // 1685
    {"main", true, false},                                                 // 1686
    {"maladie", true, false},                                              // 1687
    {"mammifère"_mr, false, false},                                        // 1688
    {"maniement", false, false},                                           // 1689
    {"manifestation", true, false},                                        // 1690
    {"marché"_mr, false, true},                                            // 1691
    {"marque", true, false},                                               // 1692
    {"produit", false, false},                                             // 1693
    {"composant textile", true, false},                                    // 1694
    {"matériau|matériaux"_mr, false, false},                               // 1695
    {"mécanisme"_mr, false, false},                                        // 1696
    {"médicament"_mr, false, false},                                       // 1697
    {"médium"_mr, false, false},                                           // 1698
    {"membre", false, false},                                              // 1699
    {"parent", false, false},                                              // 1700
    {"religieux", false, false},                                           // 1701
    {"mesure", true, false},                                               // 1702
    {"mesure physique", true, false},                                      // 1703
    {"métal|métaux"_mr, false, false},                                     // 1704
    {"meuble", false, false},                                              // 1705
    {"microorganisme", false, false},                                      // 1706
    {"militaire", false, false},                                           // 1707
    {"minéral|minéraux"_mr, false, false},                                 // 1708
    {"modèle"_mr, false, false},                                           // 1709
    {"modification", true, false},                                         // 1710
    {"mois", false, false},                                                // 1711
    {"mois ancien", false, false},                                         // 1712
    {"mois", false, false},                                                // 1713
    {"mollusque", false, false},                                           // 1714
    {"monde perceptible", false, true},                                    // 1715
    {"moment", false, false},                                              // 1716
    {"unité monétaire"_mr, true, false},                                   // 1717
    {"mot", false, false},                                                 // 1718
    {"moteur", false, false},                                              // 1719
    {"mouvement", false, false},                                           // 1720
    {"véhicule"_mr, false, false},                                         // 1721
    {"muscle", false, false},                                              // 1722
    {"œuvre musicale"_mr, true, false},                                    // 1723
    {"nation", true, false},                                               // 1724
    {"embarcation", true, false},                                          // 1725
    {"nom de famille|noms de famille", false, false},                      // 1726
    {"nombre relatif", false, false},                                      // 1727
    {"abstention", false, false},                                          // 1728
    {"rien", false, false},                                                // 1729
    {"abstinence", true, true},                                            // 1730
    {"objet", false, false},                                               // 1731
    {"objet", false, false},                                               // 1732
    {"note de musique|notes de musique", true, false},                     // 1733
    {"aliment", false, false},                                             // 1734
    {"aliment", false, false},                                             // 1735
    {"aliment", false, false},                                             // 1736
    {"objectif", false, false},                                            // 1737
    {"objet", false, false},                                               // 1738
    {"obligation", true, false},                                           // 1739
    {"observation", true, false},                                          // 1740
    {"obstacle", false, false},                                            // 1741
    {"occupation", true, false},                                           // 1742
    {"odeur", true, false},                                                // 1743
    {"œuvre"_mr, true, false},                                             // 1744
    {"oiseau|oiseaux", false, false},                                      // 1745
    {"onde", true, false},                                                 // 1746
    {"ongulé"_mr, false, false},                                           // 1747
    {"opinion", true, false},                                              // 1748
    {"organe", false, false},                                              // 1749
    {"organe imaginaire", false, false},                                   // 1750
    {"organisme", false, false},                                           // 1751
    {"orientation", true, false},                                          // 1752
    {"ornement", false, false},                                            // 1753
    {"os", false, false},                                                  // 1754
    {"ouïe"_mr, true, false},                                              // 1755
    {"outil", false, false},                                               // 1756
    {"outil tranchant", false, false},                                     // 1757
    {"ouverture", true, false},                                            // 1758
    {"ouvrage textile", false, false},                                     // 1759
    {"aliment fait de pâte cuisinée"_mr, true, false},                     // 1760
    {"papier", false, false},                                              // 1761
    {"parent", false, false},                                              // 1762
    {"expression orale", true, false},                                     // 1763
    {"partenaire sexuel", false, false},                                   // 1764
    {"décoration"_mr, true, false},                                        // 1765
    {"pâte"_mr, true, false},                                              // 1766
    {"peau", true, false},                                                 // 1767
    {"perçage"_mr, false, false},                                          // 1768
    {"perception", true, false},                                           // 1769
    {"période"_mr, true, false},                                           // 1770
    {"phénomène"_mr, false, false},                                        // 1771
    {"phénomène météorologique"_mr, false, false},                         // 1772
    {"pièce d’identité|pièces d’identité"_mr, true, false},                // 1773
    {"planète"_mr, true, false},                                           // 1774
    {"Terre|Terre", true, true},                                           // 1775
    {"plante", true, false},                                               // 1776
    {"siège"_mr, false, false},                                            // 1777
    {"poil", false, false},                                                // 1778
    {"pouvoir", false, false},                                             // 1779
    {"poisson", false, false},                                             // 1780
    {"possibilité"_mr, true, false},                                       // 1781
    {"précipitation"_mr, true, false},                                     // 1782
    {"prénom"_mr, false, false},                                           // 1783
    {"aliment préparé"_mr, false, false},                                  // 1784
    {"présentation"_mr, true, false},                                      // 1785
    {"preuve", true, false},                                               // 1786
    {"être vivant primitif"_mr, false, false},                             // 1787
    {"procédure"_mr, true, false},                                         // 1788
    {"processus", false, false},                                           // 1789
    {"production", true, false},                                           // 1790
    {"produit de beauté|produits de beauté"_mr, false, false},             // 1791
    {"projectile", false, false},                                          // 1792
    {"accessoire de protection|accessoires de protection", false, false},  // 1793
    {"protection", true, false},                                           // 1794
    {"prothèse"_mr, true, false},                                          // 1795
    {"pseudo vivant", false, false},                                       // 1796
    {"pseudo vivant physique", false, false},                              // 1797
    {"pseudo vivant mental", false, false},                                // 1798
    {"substance granulée"_mr, true, false},                                // 1799
    {"punition", true, false},                                             // 1800
    {"quadrupède"_mr, false, false},                                       // 1801
    {"qualité"_mr, true, false},                                           // 1802
    {"qualité abstraite"_mr, true, false},                                 // 1803
    {"qualité"_mr, true, false},                                           // 1804
    {"rapport", false, false},                                             // 1805
    {"réaction"_mr, true, false},                                          // 1806
    {"réalisation"_mr, true, false},                                       // 1807
    {"réception"_mr, true, false},                                         // 1808
    {"récit"_mr, false, false},                                            // 1809
    {"représentant"_mr, false, false},                                     // 1810
    {"région"_mr, true, false},                                            // 1811
    {"règle"_mr, true, false},                                             // 1812
    {"relation", true, false},                                             // 1813
    {"relief", false, false},                                              // 1814
    {"religion", true, false},                                             // 1815
    {"information", true, false},                                          // 1816
    {"représentation"_mr, true, false},                                    // 1817
    {"reproduction", true, false},                                         // 1818
    {"reptile", false, false},                                             // 1819
    {"nettoyage", true, false},                                            // 1820
    {"restant", false, false},                                             // 1821
    {"restriction", true, false},                                          // 1822
    {"résultat"_mr, false, false},                                         // 1823
    {"rétribution"_mr, true, false},                                       // 1824
    {"ruminant", false, false},                                            // 1825
    {"rythme", false, false},                                              // 1826
    {"saillie", true, false},                                              // 1827
    {"saison", true, false},                                               // 1828
    {"salle", true, false},                                                // 1829
    {"sanction", true, false},                                             // 1830
    {"science", true, false},                                              // 1831
    {"sculpture", true, false},                                            // 1832
    {"sensation", true, false},                                            // 1833
    {"sentiment", false, false},                                           // 1834
    {"séparation"_mr, true, false},                                        // 1835
    {"sépulture"_mr, true, false},                                         // 1836
    {"série"_mr, true, false},                                             // 1837
    {"service", false, false},                                             // 1838
    {"signe", false, false},                                               // 1839
    {"situation", true, false},                                            // 1840
    {"soin", false, false},                                                // 1841
    {"solide", false, false},                                              // 1842
    {"somme d’argent|sommes d’argent"_mr, true, false},                    // 1843
    {"son", false, false},                                                 // 1844
    {"source", true, false},                                               // 1845
    {"souverain", false, false},                                           // 1846
    {"sport", false, false},                                               // 1847
    {"structuration", true, false},                                        // 1848
    {"structure", true, false},                                            // 1849
    {"substance", true, false},                                            // 1850
    {"substance chimique", true, false},                                   // 1851
    {"succès"_mr, false, false},                                           // 1852
    {"support", false, false},                                             // 1853
    {"surface", true, false},                                              // 1854
    {"symbole", false, false},                                             // 1855
    {"symbole chimique", false, false},                                    // 1856
    {"système"_mr, false, false},                                          // 1857
    {"tache", true, false},                                                // 1858
    {"taxe", true, false},                                                 // 1859
    {"technique", true, false},                                            // 1860
    {"température"_mr, true, false},                                       // 1861
    {"temps", false, false},                                               // 1862
    {"passé"_mr, false, true},                                             // 1863
    {"présent"_mr, false, true},                                           // 1864
    {"futur", false, true},                                                // 1865
    {"terrain", false, false},                                             // 1866
    {"tête"_mr, true, false},                                              // 1867
    {"texte", false, false},                                               // 1868
    {"textile", false, false},                                             // 1869
    {"titre", false, false},                                               // 1870
    {"titre de transport|titres de transport", false, false},              // 1871
    {"titre financier", false, false},                                     // 1872
    {"totalité"_mr, true, false},                                          // 1873
    {"entité vivante"_mr, true, false},                                    // 1874
    {"véhicule de traction|véhicules de traction"_mr, false, false},       // 1875
    {"travailleur", false, false},                                         // 1876
    {"tronc", false, false},                                               // 1877
    {"trou", false, false},                                                // 1878
    {"sexualité"_mr, true, true},                                          // 1879
    {"lieu de fabrication|lieux de fabrication", false, false},            // 1880
    {"ustensile", false, false},                                           // 1881
    {"utilisation", true, false},                                          // 1882
    {"valeur", true, false},                                               // 1883
    {"variable", true, false},                                             // 1884
    {"variation", true, false},                                            // 1885
    {"plante", true, false},                                               // 1886
    {"véhicule"_mr, false, false},                                         // 1887
    {"vent", false, false},                                                // 1888
    {"vertébré"_mr, false, false},                                         // 1889
    {"vêtement"_mr, false, false},                                         // 1890
    {"chair", true, false},                                                // 1891
    {"vie", true, true},                                                   // 1892
    {"vie humaine", true, true},                                           // 1893
    {"visite", true, false},                                               // 1894
    {"vitesse", true, false},                                              // 1895
    {"être vivant"_mr, false, false},                                      // 1896
    {"voix", true, false},                                                 // 1897
    {"volonté"_mr, true, false},                                           // 1898
    {"vote", false, false},                                                // 1899
    {"vue", true, false},                                                  // 1900
    {"zone", true, false},                                                 // 1901
    {"partie d’être vivant"_mr, true, false},                              // 1902
    {"groupe d’humains"_mr, false, false},                                 // 1903
    {"sang", false, false},                                                // 1904
    {"don", false, false},                                                 // 1905
    {"écologie"_mr, true, true},                                           // 1906
    {"vie humaine", true, true},                                           // 1907
    {"logique", true, true},                                               // 1908
    {"philosophie", true, true},                                           // 1909
    {"graisse", true, false},                                              // 1910
    {"soleil", false, true},                                               // 1911
    {"miroir", false, false},                                              // 1912
    {"marche", true, true},                                                // 1913
    {"vol", false, true},                                                  // 1914
    {"nage", true, true},                                                  // 1915
    {"reptation", true, true},                                             // 1916
    {"vertébré"_mr, false, false},                                         // 1917
    {"champignon", false, false},                                          // 1918
    {"œil"_mr, false, false},                                              // 1919
    {"inflammation", true, false},                                         // 1920
    {"point", false, false},                                               // 1921
    {"oreille", true, false},                                              // 1922
    {"nez", false, false},                                                 // 1923
    {"bouche", true, false},                                               // 1924
    {"cellule", true, false},                                              // 1925
    {"être vivant"_mr, false, false},                                      // 1926
    {"être unicellulaire"_mr, false, false},                               // 1927
    {"partie d’être vivant"_mr, true, false},                              // 1928
    {"être vivant primitif"_mr, false, false},                             // 1929
    {"animal", false, false},                                              // 1930
    {"cryptogame", false, false},                                          // 1931
    {"cou", false, false},                                                 // 1932
    {"œuf"_mr, false, false},                                              // 1933
    {"partie", true, false},                                               // 1934
    {"fruit de la reproduction", false, false},                            // 1935
    {"graine", true, false},                                               // 1936
    {"fluide", false, false},                                              // 1937
    {"lait", false, false},                                                // 1938
    {"produit d’un être vivant"_mr, false, false},                         // 1939
    {"feuille", true, false},                                              // 1940
    {"partie d’être vivant"_mr, true, false},                              // 1941
    {"partie de végétal"_mr, true, false},                                 // 1942
    {"arme à feu"_mr, true, false},                                        // 1943
    {"garniture", true, false},                                            // 1944
    {"chose allongée"_mr, true, false},                                    // 1945
    {"bande", false, false},                                               // 1946
    {"", false, false},                                                    // 1947
    {"hernie", true, false},                                               // 1948
    {"état physique anormal"_mr, false, false},                            // 1949
    {"partie anormale", true, false},                                      // 1950
    {"matière solide rigide"_mr, true, false},                             // 1951
    {"matière solide souple"_mr, true, false},                             // 1952
    {"matière"_mr, true, false},                                           // 1953
    {"pied", false, false},                                                // 1954
    {"mer", false, false},                                                 // 1955
    {"membre postérieur"_mr, false, false},                                // 1956
    {"membre antérieur"_mr, false, false},                                 // 1957
    {"cœur"_mr, false, false},                                             // 1958
    {"poumon", false, false},                                              // 1959
    {"estomac", false, false},                                             // 1960
    {"intestin", false, false},                                            // 1961
    {"cerveau", false, false},                                             // 1962
    {"mamelle", true, false},                                              // 1963
    {"organe sexuel", false, true},                                        // 1964
    {"habitation", true, false},                                           // 1965
    {"sélection"_mr, true, true},                                          // 1966
    {"habitant", false, false},                                            // 1967
    {"transformation par la chaleur", true, true},                         // 1968
    {"chose palpable", true, false},                                       // 1969
    {"communication", true, false},                                        // 1970
    {"pays", false, false},                                                // 1971
    {"satisfaction", true, true},                                          // 1972
    {"distance", true, false},                                             // 1973
    {"chose qui couvre", true, false},                                     // 1974
    {"action de faire entrer", true, true},                                // 1975
    {"produit", false, false},                                             // 1976
    {"mise en contact", true, false},                                      // 1977
    {"soutien", false, true},                                              // 1978
    {"gouvernement", false, true},                                         // 1979
    {"photo", true, false},                                                // 1980
    {"possession", true, false},                                           // 1981
    {"carburant", false, false},                                           // 1982
    {"image", true, false},                                                // 1983
    {"réunion"_mr, true, false},                                           // 1984
    {"film", false, false},                                                // 1985
    {"simulation", true, false},                                           // 1986
    {"engagement", false, false},                                          // 1987
    {"réparation"_mr, true, false},                                        // 1988
    {"", false, false},                                                    // 1989
    {"", false, false},                                                    // 1990
    {"", false, false},                                                    // 1991
    {"", false, false},                                                    // 1992
    {"", false, false},                                                    // 1993
    {"", false, false},                                                    // 1994
    {"", false, false},                                                    // 1995
    {"", false, false},                                                    // 1996
    {"", false, false},                                                    // 1997
    {"", false, false},                                                    // 1998
    {"", false, false},                                                    // 1999
    {"", false, false},                                                    // 2000
    {"", false, false},                                                    // 2001
    {"", false, false},                                                    // 2002
    {"", false, false},                                                    // 2003
    {"", false, false},                                                    // 2004
    {"", false, false},                                                    // 2005
    {"", false, false},                                                    // 2006
    {"", false, false},                                                    // 2007
    {"fLS", false, false},                                                 // 2008
};

// The answer for a class code outside the table, with the same contents as the blank rows inside
// it (1454, 1947 and 1989 to 2007): no text, not feminine, no definite article. The lookup returns
// a reference, so it needs an object that lives as long as the program; a value built inside the
// function would be gone by the time the caller read it. Because the contents match, one test for
// an empty text covers both an unknown code and a class without a name, but the fields cannot tell
// the two apart.
const NomClasseSemantique kSansNom = {"", false, false};

}  // namespace

// Gives the template of a lexical function, not yet filled in. The degree word's place stays
// marked: 714 gives "de X quantité" and 790 gives the marker alone. The marker is a capital X, and
// a search for it must respect case, since "heureux" (722) and "complexe" (821) contain the small
// letter. Many templates have no marker, such as 712 "intense", so they show no place for a
// degree. Some stop at a preposition or a verb and read on into a complement: 867 "fait en", 885
// "semblable à", 886 "qui habite".
const char* DonneModeleFonction(int code)
{
    // The subtraction is done in signed int, so a code just below the table turns negative and
    // fails the lower test: 705 gives 0, 714 gives 9, 704 gives -1. Code 956 gives 251, the last
    // row, and 957 gives 252, the number of rows, which the strict upper test refuses. The first
    // code and the order of the rows have to change together; if one moves without the other,
    // functions get their neighbours' words and nothing reports it.
    const int i = code - kPremierModele;
    // Both bounds are tested before the array is read. An in-range code without a template, such
    // as 744 (row 39), holds an empty string, so the caller sees the same result as for an unknown
    // code and gets a string to read, not a null pointer. This depends on the table having exactly
    // kNbModeles rows: if some are missing at the end, the language fills the rest with null
    // pointers and the code still compiles, while a row too many is a compile error.
    return i >= 0 && i < kNbModeles ? kModeles[i] : "";
}

// Gives the word that takes the place of X in a template. The words are stored already inflected
// and are of several kinds: "très" (590) goes before an adjective, "grande" (680) turns "de X
// quantité" into "de grande quantité", "ronde" (602) suits "de forme X" and "l’intérieur" (636)
// suits "qui est situé à X". No agreement is worked out here, so a new row must be written in the
// form its templates need. Row 682, "peu d*e", is returned with its star, which has to be resolved
// against the following word before the text is shown.
const char* DonneMotDegre(int code)
{
    // 590 gives 1 ("très") and 680 gives 91 ("grande"). The range ends right below the templates:
    // 704 gives 115, the last row, while 705, the first template code, gives 116 and is refused.
    // The two ranges do not overlap, so a code handed to the wrong lookup ends as an empty text
    // and not as a word of the other table: 590 gives -115 in DonneModeleFonction, and 712 gives
    // 123 here.
    const int i = code - kPremierMotDegre;
    // An empty word is an ordinary result: 589, 596 and 598 have none, and code 0, the starting
    // value of AnalyseFonction::degre, gives row -589 and ends here too. Code that fills a
    // template has to allow for it, since putting nothing in place of X in "de X quantité" leaves
    // two spaces in a row. The words are not unique, so a code cannot be recovered from its word:
    // 592 and 597 both give "peu", 594 and 668 "assez", 648 and 652 "ancien".
    return i >= 0 && i < kNbMotsDegre ? kMotsDegre[i] : "";
}

// Gives a class's noun phrase with its two grammar flags. Where the plural is spelled out, the
// text holds both forms, so 1466 gives "animal|animaux" and the caller has to cut it at the bar
// before showing it. The bar also serves plurals equal to the singular (1636 "gaz|gaz") and
// plurals marked inside the phrase (1494 "carte à jouer|cartes à jouer"). Without a bar, only the
// singular is stored. The text carries no article, which is why the flags matter: 1892 "vie" is
// feminine and definite, 1911 "soleil" masculine and definite, 1474 "arme" feminine only.
const NomClasseSemantique& DonneNomClasseSemantique(int classe)
{
    // 1466 gives 12 and 1645 gives 191 ("être humain"). The ends are 1454, row 0, which is blank,
    // and 2008, row 554; 2009 gives 555 and is refused. Class 0, the value ClasseEtListe and
    // AnalyseFonction start with, gives -1454, so a class that was not found leads to the nameless
    // entry and never to a real noun.
    const int i = classe - kPremiereClasse;
    // Both branches are named constants of the same type, so the conditional yields one of these
    // objects itself and the returned reference stays bound to static storage. Writing the
    // fallback here as a temporary would make the result a copy that dies on return, leaving the
    // caller a dangling reference. The phrase cannot serve as a key for the class, because several
    // classes share one: 1734, 1735 and 1736 are all "aliment", and 1721 and 1887 are both
    // "véhicule". Classes have to be compared by code.
    return i >= 0 && i < kNbClasses ? kNomsClasses[i] : kSansNom;
}

#include "texts/language_tables.h"

namespace kovrin {

// One line per text id, in id order.
constinit const TextTable DutchTexts = MakeTextTable({
    "29 maart 2000",                       // 0
    "Gauss-Jordan matrix eliminatie",      // 1
    "Over",                                // 2
    "kan geen e-mail programma aansturen", // 3
    "kan geen web browser aansturen",      // 4
    "Bestandsformaat of inhoud onjuist",   // 5
    "Kan gegevens niet wegschrijven",      // 6
    "Niet oplosbaar",                      // 7
    "&Bestand",                            // 8
    "&Nieuw",                              // 9
    "&Openen...",                          // 10
    "Op&slaan",                            // 11
    "Opslaan &als...",                     // 12
    "E&xit",                               // 13
    "&Opties",                             // 14
    "&Knoppenbalk",                        // 15
    "&Hints",                              // 16
    "&Font",                               // 17
    "&Taal",                               // 18
    "&Engels",                             // 19
    "&Nederlands",                         // 20
    "&Help",                               // 21
    "&Info...",                            // 22
    "Nieuw",                               // 23
    "Openen",                              // 24
    "Opslaan",                             // 25
    "Exit",                                // 26
    "Hints",                               // 27
    "Font",                                // 28
    "Info",                                // 29
    "Engels",                              // 30
    "Nederlands",                          // 31
    "Openen",                              // 32
    "Opslaan als",                         // 33
    "Coefficienten",                       // 34
    "Konstanten",                          // 35
    "Inverse matrix",                      // 36
    "Oplossing",                           // 37
    "Determinant:",                        // 38
    "Bestand:",                            // 39
    "Los op",                              // 40
    "Aantal rijen",                        // 41
    "Getalweergave",                       // 42
    "Automatisch",                         // 43
    "Exponent",                            // 44
    "Vaste komma",                         // 45
    "Nauwkeurigheid",                      // 46
    "Cijfers exponent",                    // 47
    "Aantal decimalen",                    // 48
    "Decimaalteken",                       // 49
    "Punt",                                // 50
    "Komma",                               // 51
    "data bestanden",                      // 52
    "alle bestanden",                      // 53
    "Conditiegetal:",
    // %1: the number of significant digits
    "Afronding in 80 bits kan cijfers van deze resultaten bederven: slechts ongeveer %1 significante cijfers "
    "zijn betrouwbaar",
    "Plakken",
    "Kopi\u00ebren",
    "Alles kopi\u00ebren",
    "Kopi\u00ebren met volledige nauwkeurigheid",
    "Er is niets geplakt: de waarde in rij %1, kolom %2 van de geplakte tekst is geen getal: \"%3\"",
    "Geen getal; de cel bevat nog %1",
    "Deze resultaten horen bij de vorige invoer; Los op werkt ze bij",
    "Wijzigingen opslaan?",
    "Opslaan",
    "Niet opslaan",
    "Annuleren",
    "&Kleur...",
    "Be&werken",
    "&Ongedaan maken",
    "&Opnieuw",
    // %1: the step, one of the Step texts
    "&Ongedaan maken: %1",
    // %1: the step, one of the Step texts
    "&Opnieuw: %1",
    // %1: row, %2: column
    "typen in rij %1, kolom %2",
    // %1: the row
    "typen in constante %1",
    "plakken",
    // %1: the new N
    "aantal rijen %1",
    "nieuw",
    // %1: the file's name
    "openen van %1",
    // %1: the grid's caption, %2: row, %3: column, %4: the text in the cell
    "%1, rij %2, kolom %3 bevat \"%4\", dat is geen getal. Verbeter dit eerst.",
    // %1, %2: the block's rows and values per row; %3, %4: where it was pasted; %5, %6: the room there
    "Er is niets geplakt: de geplakte tekst heeft %1 van %2, maar vanaf rij %3, kolom %4 is er "
    "plaats voor %5 van %6",
    // %1: values read, %2: values needed, %3: N, %4: values missing
    "Het bestand bevat %1 van de %2 waarden van een stelsel van %3 rijen: de laatste %4 ontbraken en zijn 0.",
    // %1: values beyond, %2: values needed, %3: N
    "Het bestand bevat %1 waarden meer dan de %2 van een stelsel van %3 rijen; die zijn niet gelezen.",
    // %1: the file's full name
    "Bestand: %1",
    // %1: the system's text for the error
    "Oorzaak: %1",
    "Bestand niet gevonden",
    "Geen toegang tot het bestand",
    "Ongeldige bestandsnaam",
    "Te veel geopende bestanden",
    // %1: the system's error number
    "Invoer/uitvoerfout %1",
    "Stelsel kopi\u00ebren",
    "Breuk",
    "&Exacte resultaten",
    "Exacte resultaten voor de getallen zoals ingevoerd",
    // %1: the condition number
    "Resultaten exact voor de getallen zoals ingevoerd; een relatieve wijziging e daarin kan de resultaten "
    "tot ongeveer %1 x e wijzigen",
    "Exacte resultaten",
    "Exact (de 80-bits run liep over)",
    "Exacte resultaten berekenen...",
    "Afgerond (80 bits): exact te kostbaar",
    "Afgerond (80 bits): exact uitgeschakeld",
    "Afgerond (80 bits): exact gestopt door wijziging",
    "&Beeld",
    "&Stappen",
    "De eliminatie stap voor stap",
    "S&tappen opslaan als...",
    "Af&drukken...",
    "Stappen",
    "De eenheidskolommen tonen",
    "E\u00e9n matrix per kolom",
    "Kopi\u00ebren als tekst",
    "Kopi\u00ebren als HTML",
    "Kopi\u00ebren als LaTeX",
    "Los een stelsel op om de stappen te zien",
    "Begin",
    "Gauss-Jordan eliminatie in exacte rekenkunde",
    "Gauss-Jordan eliminatie in 80-bits rekenkunde",
    "Geen spil in kolom %1: het stelsel heeft geen eenduidige oplossing",
    // %1, %2: the row and column of the cell; %3: the pivot column
    "Drijvende-komma overloop in rij %1, kolom %2 bij het vegen van kolom %3",
    "Drijvende-komma overloop in de determinant bij kolom %1",
    "HTML bestanden",
    "LaTeX bestanden",
    "De stappen konden niet worden opgeslagen in %1",
    "De stappen worden berekend...",
    // %1: why Qt's printing could not be loaded
    "Afdrukken is hier niet mogelijk: %1",
    // %1: the file's full path
    "Het bestand %1 bestaat niet meer en is uit de lijst verwijderd.",
    "Fout",
    "Overloop bij het rekenen met drijvende komma",
    "1 rij",
    "%1 rijen",
    "1 waarde",
    "%1 waarden",
    "Het bestand bevat %1 van de %2 waarden van een stelsel van %3 rijen: de laatste waarde ontbrak en is 0.",
    "Het bestand bevat 1 waarde meer dan de %1 van een stelsel van %2 rijen; die is niet gelezen.",
    "Het bestand %1 is leeg: het bevat geen stelsel.",
    "Het bestand %1 geeft %2 als aantal rijen; een stelsel heeft 2 tot 25 rijen.",
    "het aantal rijen",
    "de coëfficiënt in rij %1, kolom %2",
    "de constante van rij %1",
    "In het bestand %1 staat bij %2 \"%3\", en dat is geen getal.",
    "In het bestand %1 staat bij %2 \"%3\", een getal buiten het bereik dat het programma aankan.",
    // the 80-bit elimination found no pivot: it cannot tell none from infinitely many
    "Geen eenduidige oplossing",
    "Oneindig veel oplossingen",
    // %1: the rank of the coefficients
    "Rang %1",
    // %1: one free unknown, "X3"
    "%1 is vrij",
    // %1: the free unknowns, "X3, X4"
    "%1 zijn vrij",
    // %1: the combination of rows, "R1 - 2 R2 + R3"; %2: the constant it leaves
    "%1 geeft 0 = %2",
    "Particuliere oplossing",
    "A heeft geen inverse",
    // %1: the rank of the coefficients
    "A is singulier, rang %1",
    // %1: the row of the reduced matrix; %2: its constant
    "Rij %1 luidt 0 = %2: geen oplossing",
    "&Kopi\u00ebren",
    "&Plakken",
    "&Systeem kopi\u00ebren",
    "&Alles selecteren",
    // What screen readers call the parts of the main window
    "Menubalk",
    "Knoppenbalk",
    "Meer opdrachten",
    "Statusbalk",
    "Determinant",
    "Conditiegetal",
    "Bestand",
    "Getoonde resultaten",
    "Een breuk kan geen 0 onder de streep hebben; de cel bevat nog %1",
    "Afgerond; de exacte waarde is %1",
    "Kopi\u00ebren als &breuken",
    "%1, rij %2, kolom %3 bevat \"%4\", een breuk met 0 onder de streep. Verbeter dit eerst.",
    "Kan niet schrijven naar %1",
    "De opdracht kon niet worden voltooid.",
    "Er is niet genoeg geheugen.",
});

} // namespace kovrin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/usage.h"

namespace kelvanecalc {

// Returns a view of a string literal, whose storage lasts the whole run, so the view never
// dangles, nothing is allocated and nothing can throw. The view's length is found by scanning for
// the first NUL, and the text holds none before its end.
std::string_view usageText() noexcept {
    // This is a raw literal, so backslashes and quotes stand as written: the continuation
    // backslashes of the example, the brace beside the three transformer options and the escape
    // shown as backslash x1b all print literally. The text starts at Usage: and ends with the line
    // break before the closing delimiter. Its fixed values, such as the default power of 50 kW,
    // the breaker settings and the exit statuses, are written by hand, so a change to how an
    // option behaves has to be made here as well. By the breaker rule it states, a load current of
    // 80 A gives 1.1 × 80 = 88 A, so the setting 100 is chosen.
    return R"(Usage: kelvane-calc [OPTIONS] CABLEFILE
       kelvane-calc [OPTIONS] --type NAME [--lib DIR]
       kelvane-calc [OPTIONS] --batch CIRCUITS.csv [CABLEFILE | --type NAME]

Sizes a 1 kV cable for one low-voltage outgoing circuit exactly as Kelvane's
计算 button does. Every cross-section of the cable type is checked against
  1. the voltage drop along the line,
  2. the sensitivity of the breaker's instantaneous trip to a single-phase
     short circuit at the line end (220 V / phase-protective impedance),
  3. the corrected current rating / 1.1 against the breaker setting current;
the smallest passing section of each criterion is taken and the largest of
the three is proposed.

Cable type:
  CABLEFILE          a cable data file (fourteen numbers a line, as Lumoset
                     writes them)
  --type NAME        the cable type NAME of a library, i.e. the file NAME.txt
                     (any case of the extension or the name)
  --lib DIR          the library folder for --type
                     (default: the folder LIB beside kelvane-calc, then
                     your own types in $XDG_DATA_HOME/kelvane/LIB, that is
                     ~/.local/share/kelvane/LIB, named 用户/NAME)
  --list             lists the cable types of the library, one a line,
                     as --type takes them
  --strict           a cable table that stops early is an error (exit 3)
                     instead of a warning. A table stops at a record that
                     holds a token that is no number or a number too large;
                     like Kelvane, kelvane-calc otherwise computes on the
                     records before it and names the stop on the error
                     output.

Circuit (the defaults are Kelvane's start values):
  --power KW         calculated load power in kW                      [50]
  --cos VALUE        power factor, 0.05 to 1 in steps of 0.05         [0.70]
  --phase PHASE      0 or 三相    three-phase 380 V                   [0]
                     1 2 3, or A相 B相 C相 (A B C)
                                  single-phase 220 V, phase to neutral
                     4 5 6, or AB相 BC相 AC相 (AB BC AC)
                                  single-phase 380 V, between two phases
  --breaker AMPS     breaker setting current in A, any value above 0
                     [chosen as Kelvane does: the first standard setting
                     5 10 15 16 20 30 32 40 50 60 63 75 80 100 125 150 160
                     175 180 200 225 250 300 315 350 400 500 630 above
                     1.1 x the load current, else 630]
  --ki N             instantaneous-trip multiple of the breaker,
                     a whole number                                   [10]
  --length M         line length in m                                 [100]
  --drop PERCENT     permitted voltage drop in %                      [4.00]
  --medium MEDIUM    laying medium: soil (土壤) or air (空气)         [soil]
  --temp DEGREES     ambient temperature in °C, a whole number from
                     -20 to 100                                       [25]
  --coef VALUE       laying correction coefficient                    [0.70]
  --user NAME        user name for the report's first line            [none]
  The report quotes these values exactly as you type them, as Kelvane
  quotes its boxes ("--drop 4" prints 4, "--drop 4.00" prints 4.00).
  Options may also be written --power=50, and each is given once.

Laying correction coefficient from the tables (instead of --coef):
  The coefficient is the product of the grouping factor and, in the ground,
  the factor for the soil's thermal resistivity, rounded down to two
  decimals (the smaller coefficient is the safe side), read from the tables of
  IEC 60364-5-52:2009, Annex B (GB/T 16895.6-2014), as Kelvane's 校正系数计算
  reads them: a count between two columns takes the next larger one, and a
  group the tables do not cover is an error (exit 2), never extrapolated.
  Giving --coef as well is an error. Without --medium the arrangement sets
  it (soil in the ground, air otherwise); a --medium that disagrees is an
  error.
  --arrangement HOW  how the cables are laid:
                     bunched        bunched in air, on a surface, embedded
                                    or enclosed (B.52.17 item 1); the
                                    library's ratings are for free air,
                                    embedded or enclosed cables are
                                    another installation method (no ratio
                                    between methods is applied)
                     wall           single layer on a wall, floor or
                                    unperforated tray (B.52.17 item 2)
                     ceiling        single layer under a ceiling (item 3)
                     tray           perforated trays, horizontal (B.52.20,
                                    B.52.21)
                     vertical-tray  perforated trays, vertical
                     ladder         ladder supports, cleats and the like
                     ground         directly in the ground (B.52.18)
                     ducts          in ducts in the ground (B.52.19); the
                                    library's soil ratings are for direct
                                    burial, ducts are another installation
                                    method (D1; no ratio is applied)
  --circuits N       circuits or multi-core cables in the group; on trays
                     and ladders the cables (or three-phase circuits of
                     single-core cables) per tray; one tray of
                     touching multi-core cables takes the column of nine
                     for more than nine (B.52.17 items 4 and 5)  [required]
  --trays N          trays or ladders one above the other
                     (tray, vertical-tray, ladder)                     [1]
  --cores KIND       multi (multi-core cables) or single (three-phase
                     circuits of single-core cables)
                     (tray, vertical-tray, ladder, ducts)
                     [the type's: single when its name says 单芯]
  --formation FORM   touching, or spaced: multi-core cables one diameter
                     apart, single-core circuits in trefoil 2 diameters
                     apart (tray, vertical-tray, ladder)        [touching]
  --spacing GAP      clearance between circuits in the ground: touching,
                     diameter (one cable diameter, ground only), 0.125
                     (ground), 0.25, 0.5, 1.0 (ducts) in m, written
                     as any number (1 is 1.0) (ground, ducts)   [touching]
  --soil-resistivity VALUE
                     the soil's thermal resistivity, 0.5 to 3 K·m/W; the
                     factor is B.52.16 at this value divided by B.52.16 at
                     the value the cable type's soil ratings assume (field
                     13 of the data file), and a type that states 0 there
                     is refused (ground, ducts)       [the cable type's]

Short-circuit withstand (adiabatic, k²S² ≥ I²t), beside the three criteria:
  Asked for with --sc-current and --clearing-time together; JSON then adds
  "withstand" and a batch the withstand columns. The proposed section and
  the report stay as they are.
  --sc-current KA    prospective short-circuit current at the origin of
                     the circuit in kA, above 0. With a transformer source
                     its Ik3 is the default, and --clearing-time alone
                     asks for the check ("currentFrom" in JSON: "source"
                     or "typed")
  --clearing-time S  the breaker's clearing time, 0.1 to 5 s
  --k K              k in A·√s/mm². Without it k follows from the cable
                     type's name: VV, VLV (PVC), YJV, YJLV (XLPE), an L for
                     aluminium, prefixes such as ZR- or NH-: copper PVC 115
                     (103 above 300 mm²), aluminium PVC 76 (68 above
                     300 mm²), copper XLPE 143, aluminium XLPE 94. Required
                     when the name does not tell.

Source upstream of the board, beside the three criteria:
  Either a transformer (Dyn11, 400 V secondary) or the phase-protective loop
  impedance at the board, plus lines between them and the board. The
  sensitivity is checked again with the source's loop impedance Zs added:
  Id = 220 V / |Zs + (Rphp + jXphp)·L| >= 1.3 x Ki x setting current
  (GB 50054-2011 6.2.4); Ik3 at the board follows IEC 60909-0 (c_max 1.05,
  380 V, K_T). The proposed section and the report stay as they are; the
  report is followed by one block of the source checks, JSON gains "source",
  "sensWithSource" and per section "faultCurrent" and
  "sensLengthWithSource", a batch the columns sensWithSourceSection and
  faultCurrent (empty when no section passes).
  --source-kva KVA   the transformer's rated power, above 0  \
  --source-uk PCT    its short-circuit voltage in %          | all three
  --source-pk KW     its load losses in kW                   /
  --source-mva MVA   the medium-voltage network's short-circuit power
                     (transformer only)                      [infinite]
  --source-r MOHM    or: the loop impedance at the board, R and X in mΩ,
  --source-x MOHM    measured or computed upstream (gives no Ik3)
  --upstream TYPE:SECTION:LENGTH
                     a line between the source and the board: a cable type
                     of the library (--lib), one of its sections in mm² and
                     its length in m; split at the last two colons, so a
                     type name may hold one. Repeatable on the command line
                     (one line per option; in a batch one per row). Adds
                     (Rphp + jXphp) x length to the loop, and R1 at 20 °C
                     (back from the type's highest operating temperature)
                     and X1 to the positive-sequence impedance for Ik3.

Output:
  --format report    the 19-line result report, exactly as Kelvane's result
                     box shows it (the default)
  --format json      the inputs, the load current Ijs, every section's
                     lengths, ratings and pass flags, the three selections,
                     the proposed section, the criteria that gave it
                     ("governing": drop, sensitivity or rating, joined by +
                     when several did), whether the cable table was read
                     to its end ("tableComplete", "recordsRead",
                     "tableError") and the report lines. With laying
                     options "coefficient" gives the group, each factor
                     with its table and what was read there, and their
                     product; with the withstand options "withstand"
                     gives k, the minimum section I·√t / k
                     ("minSection"), the smallest section of the type
                     that withstands ("section"), whether the proposed
                     one does ("proposedOk") and the smallest section
                     meeting all four criteria ("allFour"; null when
                     none). A number beyond the range of a double is null.
  --format records   the cable records as Kelvane reads them, fourteen
                     numbers a line: shows how a data file is understood
  Text is UTF-8 with LF line ends. Number options take values within the
  range of a double (at most about 1.8E308).

Batch:
  --batch FILE.csv   sizes every circuit of a CSV file (UTF-8, or GBK as
                     Chinese spreadsheets save it). Its header row names the
                     columns: id, cable (a cable file), type, lib and any of
                     the circuit options above without "--", for example
                         id,cable,power,cos,phase,length
                         K1,LIB/YJV22.txt,30,0.85,三相,120
                         K2,LIB/YJV22.txt,12,0.8,B相,60
                     An empty or missing cell takes the option given on the
                     command line, or else the default; relative file names
                     are taken from the current folder. Lines starting
                     with # before the header, and columns whose names
                     start with _, are read past (kelvane-board keeps its
                     own data there), except notes "# OPTION=VALUE" of the
                     source options (source-kva ... upstream): they are the
                     source of every row for which neither the row nor the
                     command line gives one. Each line is one
                     circuit: a field in "..." may hold commas and quotes
                     (written twice) but not a line break, and a quote
                     inside an unquoted field is an ordinary character.
                     The result is CSV:
                         id,Ijs,breaker,dropSection,dropOk,sensSection,
                         sensOk,ratingSection,ratingOk,chosenSection,allOk,
                         governing
                     one row per circuit (a row without an id is named by
                     its line number); governing names the criteria that
                     gave the proposed section, as in JSON. The laying and
                     withstand options may be columns too; when a column
                     or the command line gives a laying option, the
                     column coef follows with the coefficient each row
                     used, and when one gives a withstand option, the
                     columns k, withstandMinSection, withstandSection,
                     withstandOk and allFourSection (empty for a row
                     without the check). An id that
                     begins with = + - @, a tab or a carriage return is
                     written with a leading ' so that spreadsheets do not
                     take it for a formula. A circuit that cannot be
                     computed, and a row whose cable table stops early, is
                     reported on the error output with its line number,
                     and the run goes on with the next one.
                     Rows are read, computed and written one at a time, so
                     a batch of any length runs in the same memory, and a
                     pipe serves as well as a file (--batch /dev/stdin);
                     each cable file is read once.

  -h, --help         shows this text
  --version          shows the version

Exit status:
  0  computed (also when no section meets every criterion: the report's
     first line then ends with 不能满足!, and JSON has "allOk": false)
  2  bad usage or a bad value; the message names the option and the value
     (also a laying the tables do not cover, with their reason, withstand
     options on a type whose name does not give k, without --k, a source
     option without its partners, both kinds of source, or an upstream
     section the type does not have)
  3  a file could not be read, or a calculation stopped at a section with
     an arithmetic error (for example "Floating point division by zero" for
     an ambient temperature of 0 or a section whose resistances are all 0),
     or with --strict a cable table stopped early
  In a batch run: the highest status of the circuits that failed.
  Messages quote what you gave with control characters written as \x1b,
  \n, ... and cut after 200 characters with "…".

Examples:
  kelvane-calc --list
  kelvane-calc --type "YJV-0.6／1kV 4芯铜电缆" --power 75 --cos 0.85 --length 180
  kelvane-calc my-cable.txt --phase B相 --medium air --temp 35 --format json
  kelvane-calc --type "YJV-0.6／1kV 4芯铜电缆" --arrangement tray --circuits 4 --trays 2
  kelvane-calc --type "YJV-0.6／1kV 4芯铜电缆" --sc-current 15 --clearing-time 0.5
  kelvane-calc --type "YJV-0.6／1kV 4芯铜电缆" --breaker 150 --length 180 \
      --source-kva 1000 --source-uk 6 --source-pk 10.3 --clearing-time 0.2
  kelvane-calc --batch circuits.csv --type "YJV-0.6／1kV 4芯铜电缆" > results.csv
)";
}

}  // namespace kelvanecalc

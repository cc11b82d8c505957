# The table simulator's arguments as a user types them: each bad value is
# refused with exit code 2, a message that names the argument and the mode's
# usage; a sound run of each mode still works. Run with -DEXE=<tablesim>.
set(cases
  # Every mode reads its words the same way: a value missing or taken by the
  # next option, a sign, a number past its range, an unknown option or a stray
  # word, an option given twice.
  "craps|--rolls|--rolls"
  "craps|--rolls|--seed|5|--rolls"
  "craps|--rolls|+5|--rolls"
  "craps|--rolls|10|--bogus|--bogus"
  "craps|--rolls|10|stray|stray"
  "craps|--rolls|5|--rolls|6|given twice"
  "roulette|--spins|-5|--spins"
  "roulette|--spins|10|--working|--working"
  "videopoker|--type|11|--type"
  "videopoker|--type|-1|--type"
  "videopoker|--type|+1|--type"
  "videopoker|--coins|0|--coins"
  "videopoker|--coins|6|--coins"
  "videopoker|--hands|99999999999999999999|--hands"
  "videopoker|--hands|10|--seed|4294967296|--seed"
  "videopoker|--hands|10|--pulls|5|--pulls"
  "videopoker|--exact|--hands|10|--hands"
  "videopoker|--exact|--threads|0|--threads"
  "videopoker|--hands|10|--threads|2|--threads"
  "videopoker|--coins|--exact|--coins"
  "paigow|--hands|+10|--hands"
  "paigow|--hands|10000000001|--hands"
  "paigow|--hands|10|--banker|dealer|--banker"
  "paigow|--hands|10|--banker|--banker"
  "paigow|--all-holdings|--threads|1025|--threads"
  "paigow|--all-holdings|--hands|5|--hands"
  "paigow|--hands|5|--rounds|5|--rounds"
  "poker|--game|holdem|--hands|-3|--hands"
  "poker|--game|--hands|5|--game"
  "dovur|--coins|2|--bonus-spins|5|--bonus-spins"
  "diziz|--coins|2|--pulls|5|--pulls|5|given twice"
  # A preset is its rules: a rule option without --preset Custom is refused,
  # not ignored.
  "blackjack|--rounds|10|--decks|2|--decks"
  "blackjack|--rounds|10|--preset|Las Vegas Strip|--h17|1|--h17"
  "blackjack|--rounds|10|--preset|Atlantic City|--insurance|0|--insurance"
  "blackjack|--rounds|10|--preset|Nowhere|Nowhere"
  # mode | arguments (;-separated in the list below as |) | the message names
  "craps|--rolls|5abc|--rolls"
  "craps|--rolls|99999999999999999999|--rolls"
  "craps|--rolls|0|--rolls"
  "craps|--unit|2147483647|--unit"
  "craps|--unit|99999999999|--unit"
  "craps|--unit|50|--unit"
  "craps|--odds|1000000|--odds"
  "craps|--odds|4|--odds"
  "craps|--seed|-1|--seed"
  "craps|--rolls|10|--seed|4294967296|--seed"
  "craps|--rolls|10|--odds|--odds"
  "roulette|--spins|9223372036854775807|--spins"
  "roulette|--spins|12x|--spins"
  "roulette|--seed|-1|--seed"
  "blackjack|--rounds|5abc|--rounds"
  "blackjack|--rounds|10|--seed|-1|--seed"
  "blackjack|--rounds|10|--preset|Custom|--splits|2147483647|--splits"
  "blackjack|--rounds|10|--preset|Custom|--double|99|--double"
  "blackjack|--rounds|10|--preset|Custom|--decks|3|--decks"
  "blackjack|--rounds|10|--preset|Custom|--shuffle|85|--shuffle"
  "blackjack|--rounds|10|--preset|Custom|--h17|2|--h17"
  "slots|--type|23|--type"
  "slots|--type|-1|--type"
  "slots|--type|3x|--type"
  "slots|--type|2|--coins|3|--coins"
  "slots|--type|7|--coins|6|--coins"
  "slots|--type|0|--coins|0|--coins"
  "slots|--type|0|--coins|1|--pulls|0|--pulls"
  "slots|--type|0|--coins|1|--pulls|1e5|--pulls"
  "slots|--type|0|--coins|1|--pulls|10|--seed|4294967296|--seed"
  "slots|--type|0|--coins|1|--exact|--pulls|10|--pulls"
  "poker|--game|baccarat|--game"
  "poker|--game|draw|--hands|0|--hands"
  "poker|--game|stud|--seed|-1|--seed"
  "keno|--games|5x|--games"
  "keno|--games|0|--games"
  "keno|--games|10000001|--games"
  "keno|--games|10|--seed|4294967296|--seed"
  "keno|--games|10|--rounds|5|--rounds"
  "keno|--exact|--games|10|--games"
  "dovur|--coins|4|--coins"
  "dovur|--coins|0|--coins"
  "dovur|--coins|2|--pulls|0|--pulls"
  "dovur|--coins|2|--pulls|10|--seed|-1|--seed"
  "dovur|--coins|1|--exact|--seed|3|--seed"
  "doro|--coins|3|--coins"
  "doro|--coins|0|--coins"
  "doro|--coins|1|--pulls|0|--pulls"
  "doro|--coins|2|--pulls|10|--seed|-1|--seed"
  "doro|--coins|1|--bonus-spins|0|--bonus-spins"
  "doro|--coins|1|--exact|--seed|3|--seed"
  "diziz|--coins|4|--coins"
  "diziz|--coins|0|--coins"
  "diziz|--coins|3|--pulls|0|--pulls"
  "diziz|--coins|1|--exact|--pulls|5|--pulls"
  "netpoker|--hands|0|--hands"
  "netpoker|--hands|10|--seed|-1|--seed"
  "netpoker|--hands|10|--exact|--exact"
)
foreach(case ${cases})
  string(REPLACE "|" ";" words "${case}")
  list(POP_BACK words named)
  execute_process(COMMAND ${EXE} ${words} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "tablesim ${words}: exit ${rc}, expected 2 (stdout: ${out})")
  endif()
  string(FIND "${err}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tablesim ${words}: the message does not name ${named}: ${err}")
  endif()
  list(GET words 0 mode)
  string(FIND "${err}" "usage: tablesim ${mode} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tablesim ${words}: the message gives no usage of ${mode}: ${err}")
  endif()
endforeach()
# A blank value, or one with a blank before it, is no number.
foreach(value "" " 5" "5 " "\t5")
  execute_process(COMMAND ${EXE} craps --rolls "${value}" RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
  string(FIND "${err}" "--rolls wants a whole number" at)
  if(NOT rc EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "tablesim craps --rolls '${value}': exit ${rc}: ${err}")
  endif()
endforeach()
# GAME --help gives that mode's usage and every option it takes, exit 2; no
# game, or an unknown one, gives every mode's usage.
foreach(mode blackjack craps roulette paigow videopoker slots poker keno dovur doro diziz netpoker)
  execute_process(COMMAND ${EXE} ${mode} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(FIND "${err}" "usage: tablesim ${mode} " at)
  string(FIND "${err}" "--seed" seed_at)
  if(NOT rc EQUAL 2 OR at EQUAL -1 OR seed_at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "tablesim ${mode} --help: exit ${rc}: ${out}${err}")
  endif()
endforeach()
foreach(words "" "baccarat" "--help")
  execute_process(COMMAND ${EXE} ${words} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
  string(FIND "${err}" "tablesim videopoker --type" at)
  if(NOT rc EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "tablesim ${words}: exit ${rc}: ${err}")
  endif()
endforeach()
foreach(good "craps;--rolls;2000;--seed;4294967295;--unit;1000000;--odds;10"
             "roulette;--spins;200;--seed;0"
             "slots;--type;22;--coins;3;--pulls;500;--seed;4294967295"
             "slots;--type;10;--coins;5;--exact"
             "keno;--games;300;--seed;4294967295"
             "keno;--exact"
             "dovur;--coins;3;--pulls;500;--seed;4294967295"
             "dovur;--coins;2;--exact"
             "doro;--coins;2;--pulls;5000;--seed;4294967295"
             "doro;--coins;1;--exact;--bonus-spins;40"
             "diziz;--coins;3;--pulls;5000;--seed;4294967295"
             "diziz;--coins;2;--exact"
             "blackjack;--rounds;200;--preset;Custom;--splits;1;--double;3;--decks;6;--shuffle;50"
             "blackjack;--rounds;200;--preset;Atlantic City;--seed;7"
             "videopoker;--type;10;--coins;1;--hands;2000;--seed;4294967295"
             "paigow;--hands;200;--banker;player;--seed;3"
             "craps;--working;--rolls;300"
             "netpoker;--hands;2000;--seed;4294967295")
  execute_process(COMMAND ${EXE} ${good} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tablesim ${good}: exit ${rc}: ${err}")
  endif()
endforeach()
# A poker game whose family has no hand scripts at the table yet says so and
# fails rather than print an empty run.
foreach(game holdem omaha omaha-hilo stud stud-hilo draw lowball)
  execute_process(COMMAND ${EXE} poker --game ${game} --hands 10 RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  string(FIND "${out}" "not dealt yet" at)
  if(NOT (rc EQUAL 0 OR (rc EQUAL 1 AND NOT at EQUAL -1)))
    message(FATAL_ERROR "tablesim poker --game ${game}: exit ${rc}: ${out}${err}")
  endif()
endforeach()
# The hold'em, draw and stud families are dealt: each of their games plays its
# hands and keeps the money together.
foreach(game holdem omaha omaha-hilo draw lowball stud stud-hilo)
  execute_process(COMMAND ${EXE} poker --game ${game} --hands 200 --seed 11 RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(FIND "${out}" "money conserved: yes" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "tablesim poker --game ${game}: exit ${rc}: ${out}${err}")
  endif()
endforeach()

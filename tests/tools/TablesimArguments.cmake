# The table simulator's arguments as a user types them: each bad value is
# refused with exit code 2 and a message that names the argument; a sound run
# of each mode still works. Run with -DEXE=<tablesim>.
set(cases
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
             "blackjack;--rounds;200;--preset;Custom;--splits;1;--double;3;--decks;6;--shuffle;50")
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

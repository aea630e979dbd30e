# SPDX-License-Identifier: MIT
# Read by CTest before it runs the suite: ORVANNE_WAIT_SECONDS, the longest that any one wait for
# a condition may take before its test fails (tests/support/waits.sh). A value already in the
# environment is kept; otherwise it is taken from the cores this run may use (nproc honours
# taskset): on fewer than four, a loaded machine answers more slowly, so twice as long. The
# limit only bounds a failure: every wait ends as soon as its condition holds.
if(NOT DEFINED ENV{ORVANNE_WAIT_SECONDS})
  execute_process(COMMAND nproc OUTPUT_VARIABLE orvanne_cores OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE orvanne_nproc_status)
  if(orvanne_nproc_status EQUAL 0 AND orvanne_cores GREATER_EQUAL 4)
    set(ENV{ORVANNE_WAIT_SECONDS} 60)
  else()
    set(ENV{ORVANNE_WAIT_SECONDS} 120)
  endif()
endif()

# SPDX-License-Identifier: MIT
# cmake -DSETTINGS=... -DSOURCE=... -DOUTPUT=... [-DNAME=VALUE...] -P configure_page.cmake
# Configures SOURCE into OUTPUT with the settings drink_table wrote and the names given.
include(${SETTINGS})
configure_file(${SOURCE} ${OUTPUT} @ONLY)

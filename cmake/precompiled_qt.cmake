# SPDX-License-Identifier: MIT
# Qt's headers are most of what a window, test or benchmark source costs to compile: about
# three quarters of each translation unit's time. Each target that reaches Qt's Gui or Widgets
# module gets those headers precompiled. GCC uses a precompiled header only where every macro of
# the command line is defined as when it was made, so one is made for each set of targets that
# agree on those macros, and the set's other targets reuse it: the same Qt modules, the same
# folder where Qt Test is one of them (it defines the folder's paths), the same definitions of
# their own, and the product code's stricter Qt settings or not.
option(ORVANNE_PRECOMPILED_QT "Precompile the Qt headers for the targets that use Qt" ON)

set(orvanne_gui_headers
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <string_view> <vector>
  <QAccessible> <QByteArray> <QEvent> <QFontMetrics> <QGuiApplication> <QImage> <QKeyEvent>
  <QObject> <QPainter> <QPointer> <QScreen> <QString> <QStringList> <QTimer> <QWindow>)
set(orvanne_widgets_headers ${orvanne_gui_headers}
  <QAbstractButton> <QAccessibleWidget> <QApplication> <QGroupBox> <QLabel> <QLineEdit>
  <QMessageBox> <QPushButton> <QRadioButton> <QStyle> <QWidget>)

# Adds to the list named OUT_MODULES the Qt modules that TARGET reaches through what it links.
function(orvanne_qt_modules target out_modules)
  set(found ${${out_modules}})
  get_target_property(alias ${target} ALIASED_TARGET)
  if(alias)
    set(target ${alias})
  endif()
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface_links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^Qt6::(.+)$")
      list(APPEND found ${CMAKE_MATCH_1})
    elseif(TARGET ${link})
      orvanne_qt_modules(${link} found)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out_modules} ${found} PARENT_SCOPE)
endfunction()

# The set TARGET belongs to, in OUT_KEY, and the headers to precompile for it, in OUT_HEADERS;
# both empty for a target that does not use Qt's Gui or Widgets.
function(orvanne_precompile_set target out_key out_headers)
  set(${out_key} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  set(modules "")
  orvanne_qt_modules(${target} modules)
  if("Widgets" IN_LIST modules)
    set(${out_headers} widgets PARENT_SCOPE)
  elseif("Gui" IN_LIST modules)
    set(${out_headers} gui PARENT_SCOPE)
  else()
    return()
  endif()
  list(SORT modules)
  set(key "${modules}")
  if("Test" IN_LIST modules)
    get_target_property(folder ${target} BINARY_DIR)
    string(APPEND key "|${folder}")
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(orvanne_strict IN_LIST links)
    string(APPEND key "|strict")
  endif()
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions)
    string(APPEND key "|${definitions}")
  endif()
  string(MD5 key "${key}")
  set(${out_key} ${key} PARENT_SCOPE)
endfunction()

# The targets of DIRECTORY and of the folders below it, appended to the list named OUT_TARGETS.
function(orvanne_targets_in directory out_targets)
  get_directory_property(found DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  set(all ${${out_targets}} ${found})
  get_directory_property(folders DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    orvanne_targets_in(${folder} all)
  endforeach()
  set(${out_targets} ${all} PARENT_SCOPE)
endfunction()

# Making a precompiled header costs about four sources' compiling, so a set of fewer sources
# than that compiles them as they are.
set(orvanne_precompile_least_sources 5)

# Every target of the project that uses Qt, given the precompiled headers of its set.
function(orvanne_precompile_qt_everywhere)
  set(targets "")
  orvanne_targets_in(${PROJECT_SOURCE_DIR} targets)
  set(keys "")
  foreach(target IN LISTS targets)
    orvanne_precompile_set(${target} key headers)
    if(key)
      list(APPEND keys ${key})
      list(APPEND members_${key} ${target})
      set(headers_${key} ${headers})
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      list(LENGTH sources count)
      math(EXPR sources_${key} "${sources_${key}}+0+${count}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    if(sources_${key} LESS orvanne_precompile_least_sources)
      continue()
    endif()
    list(POP_FRONT members_${key} donor)
    target_precompile_headers(${donor} PRIVATE ${orvanne_${headers_${key}}_headers})
    foreach(target IN LISTS members_${key})
      target_precompile_headers(${target} REUSE_FROM ${donor})
    endforeach()
  endforeach()
endfunction()

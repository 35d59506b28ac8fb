list(APPEND VARKOTH_CORE_SOURCES
)
list(APPEND VARKOTH_UI_SOURCES
  src/screens/Placeholder.cpp
)

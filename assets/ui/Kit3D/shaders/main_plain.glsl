void MAIN()
{
    FRAGCOLOR = shade(1.0);
}
